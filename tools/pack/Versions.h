// Writes the document from which games learn the current version of each level's package.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pack {

inline constexpr std::string_view kVersionDocument = "LevelVersionCheck.xml";

// Lists every Tessivar_<N>.zip in the folder. A level keeps its version from the `previous`
// document, if there is one, until its digest changes. Throws std::runtime_error.
std::string versionDocument(const std::filesystem::path& folder, const std::string& previous);

}  // namespace pack
