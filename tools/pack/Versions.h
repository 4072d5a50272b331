// Writes the document from which games learn the current version of each level's package.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pack {

inline constexpr std::string_view kVersionDocument = "LevelVersionCheck.xml";
// The document's signature, published beside it.
inline constexpr std::string_view kVersionSignature = "LevelVersionCheck.xml.sig";

// Lists every Tessivar_<N>.zip in the folder. A level keeps its version from the `previous`
// document, if there is one, until its digest changes. Throws std::runtime_error.
std::string versionDocument(const std::filesystem::path& folder, const std::string& previous);

// The Ed25519 signature of the document, in base64 on one line, made with the private key in the
// PEM file. Throws std::runtime_error.
std::string signature(const std::string& document, const std::filesystem::path& privateKey);

}  // namespace pack
