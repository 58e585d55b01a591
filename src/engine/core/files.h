#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

/// Empty when the file is missing or cannot be read.
std::optional<std::string> TryReadFile(const std::string& path);

/// Throws an Error that names the file.
std::string ReadFile(const std::string& path);

/// Writes the file whole or not at all, making its folder first. Throws an Error that names the file.
void WriteFile(const std::string& path, std::string_view bytes);

/// The sorted paths of all files below `folder` that end in `extension`; none if there is no such folder.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension);

/// The file's name without its folder and extension.
std::string FileStem(const std::string& path);

}  // namespace torvane
