/*
 * Reads, writes and lists files through std::filesystem and streams. Reading has one
 * implementation that returns nothing on failure and a wrapper that throws instead. Writing fills
 * a draft beside the target and renames it over the target once it is complete.
 */
#include "engine/core/files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/error.h"

namespace torvane {

namespace fs = std::filesystem;

std::optional<std::string> TryReadFile(const std::string& path) {
  std::error_code ignored;
  if (!fs::is_regular_file(path, ignored)) return std::nullopt;
  const auto size = fs::file_size(path, ignored);
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  // At once into its place: a stream copies the text several times as it grows.
  std::string bytes(size == static_cast<std::uintmax_t>(-1) ? 0 : size, '\0');
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // The file may have shrunk since its size was taken. Such a short read also sets the stream's
  // fail state, which skips the step below.
  bytes.resize(file.gcount());
  // The kernel's own files, such as a process's status, give no size beforehand.
  if (file) {
    std::ostringstream rest;
    rest << file.rdbuf();
    bytes += std::move(rest).str();
  }
  return bytes;
}

std::string ReadFile(const std::string& path) {
  auto bytes = TryReadFile(path);
  if (!bytes) throw Error("{}: cannot be read", path);
  return std::move(*bytes);
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::error_code error;
  // This error is not looked at: without the folder the draft fails to open, and otherwise rename
  // sets `error` anew.
  fs::create_directories(fs::path(path).parent_path(), error);
  // In the target's own folder, because a rename cannot move a file to another file system.
  const std::string draft = path + ".draft";
  std::ofstream file(draft, std::ios::binary);
  file << bytes;
  // Closing flushes what is still buffered, so a full disk shows in the stream's state before the
  // draft may replace the target.
  file.close();
  if (file) fs::rename(draft, path, error);
  if (!file || error) {
    fs::remove(draft, error);
    throw Error("{}: cannot be written", path);
  }
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension) {
  std::vector<std::string> paths;
  std::error_code missing;
  for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
    if (entry.is_regular_file() && entry.path().string().ends_with(extension)) paths.push_back(entry.path());
  }
  // Directory iteration promises no order.
  std::ranges::sort(paths);
  return paths;
}

std::string FileStem(const std::string& path) {
  return fs::path(path).stem();
}

}  // namespace torvane
