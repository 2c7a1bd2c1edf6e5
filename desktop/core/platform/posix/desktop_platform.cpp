// korvandesk's system calls on Linux and other POSIX desktops.
#include "platform/desktop_platform.h"

#include <clocale>
#include <locale.h>

namespace korvan::desk::platform {

struct TThreadNumericLocaleC::TState {
    locale_t Locale = static_cast<locale_t>(nullptr);
    locale_t Previous = LC_GLOBAL_LOCALE;
};

TThreadNumericLocaleC::TThreadNumericLocaleC() : fState(std::make_unique<TState>()) {
    fState->Locale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    if (fState->Locale) fState->Previous = uselocale(fState->Locale);
}

TThreadNumericLocaleC::~TThreadNumericLocaleC() {
    if (fState->Locale) {
        uselocale(fState->Previous);
        freelocale(fState->Locale);
    }
}

// The freedesktop.org opener: the desktop's default application for the
// file's type.
const char* DefaultViewerCommand() { return "xdg-open"; }

}  // namespace korvan::desk::platform
