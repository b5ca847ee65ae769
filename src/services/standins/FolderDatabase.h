#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "services/cloud/HostedServices.h"

/// The realtime database, played by a folder: the text at "UserData/<user id>" is the file of that name below it,
/// written whole or not at all, so that a folder shared between machines carries a save across. The folder itself
/// must exist; a path that is not "UserData/" and one plain name is refused. Reads and writes run on the stand-ins'
/// thread.
class FolderDatabase : public HostedServices::Database {
public:
    explicit FolderDatabase(std::filesystem::path folder) : folder_(std::move(folder)) {}

    void read(const std::string& path, std::function<void(bool, std::optional<std::string>)> done) override;
    void write(const std::string& path, const std::string& text, std::function<void(bool)> done) override;

    /// The file of a database path, or nothing for a path that could lead elsewhere.
    std::optional<std::filesystem::path> fileOf(const std::string& path) const;

private:
    std::filesystem::path folder_;
};
