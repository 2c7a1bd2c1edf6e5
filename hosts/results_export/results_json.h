// The results of korvan runs as one JSON document, in the shape that
// docs/results-schema-v1.json describes.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "project_results.h"

namespace korvan::results {

// Keys stay in the order they are written, so that a document reads from the
// project's identity down to its curves.
using Json = nlohmann::ordered_json;

// The schema the documents follow; a change that breaks a reader raises the
// major number.
inline constexpr const char* kSchemaVersion = "1.0";

// One project's entry of the document's "projects" array.
Json projectJson(const ProjectResults& results);

// The entry of a project that korvan could not run at all, with korvan's
// reason.
Json notRunJson(const std::string& projectFile, const std::string& reason);

// The whole document: schema version, program, and the projects in order.
Json documentJson(std::vector<Json> projects, const std::string& programVersion);

}  // namespace korvan::results
