#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Files that the game writes. A relative path lies in the run's data folder. Failures throw std::system_error.
namespace Files {

std::filesystem::path Resolve(const std::filesystem::path& path);
bool Exists(const std::filesystem::path& path);
// The whole file; none when it does not exist. A read that brings less than the file's length throws as a failed read
// does: neither says anything of what the file holds.
std::optional<std::string> Read(const std::filesystem::path& path);
// Whether a failure tells what lies at the path, such as a folder where a file belongs, rather than that the disk could
// not tell, which a later try may mend.
bool IsAboutWhatLiesThere(const std::system_error& failure);
// Writes beside the file, syncs and renames, so a crash leaves the old content or the new. Makes missing folders.
void Replace(const std::filesystem::path& path, std::string_view bytes);
void Remove(const std::filesystem::path& path);
// Keeps a damaged file, and the journal files of a database beside it, under the first name that holds nothing yet:
// the name plus ".damaged", then ".damaged.2", and so on. Logs where it went and `why`.
void SetAside(const std::filesystem::path& path, std::string_view why);
// Sets aside a folder, or anything else that is no plain file, standing where the file or one of those journals
// belongs: no read or write of the file gets past it. Answers whether there was one.
bool SetAsideWhatIsNoFile(const std::filesystem::path& path);

enum class Step { Create, Write, Sync, Rename };
// Called ahead of each step of a Replace in this run, and of each step reported below; a test throws from it to fail
// that step.
void BeforeEachStep(std::function<void(const std::filesystem::path&, Step)> hook);
// For a file that is written some other way, such as a database, whose change is one step.
void ReportStep(const std::filesystem::path& path, Step step);

enum class Look { Stat, Read };
// Called ahead of each look that a Read in this run takes at a file; a test throws from it to fail that look.
void BeforeEachLook(std::function<void(const std::filesystem::path&, Look)> hook);

}  // namespace Files
