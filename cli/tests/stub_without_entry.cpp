// A library named like the engine that lacks its entry, so that korvan's
// handling of a wrong or broken installation can be tested.
#include <cstdint>

extern "C" __attribute__((visibility("default"))) std::int32_t KORVAN_OTHER(std::int32_t request) {
  return request;
}
