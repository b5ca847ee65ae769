#pragma once

#include <functional>
#include <optional>
#include <string>

/// The hosted services behind sign-in and the cloud save: the platform's start check, the authentication service and
/// the realtime database. Their answers come on threads of their own. Until they are installed the start check
/// fails, so nothing of them is used.
class HostedServices {
public:
    struct User {
        /// As the authentication service issues it.
        std::string id;
        bool operator==(const User&) const = default;
    };

    class Platform {
    public:
        virtual ~Platform() = default;
        /// Checks, and fixes where it can, what the hosted services need; `done` gets whether they are available.
        virtual void checkDependencies(std::function<void(bool available)> done) = 0;
    };

    class Auth {
    public:
        virtual ~Auth() = default;
        virtual std::optional<User> currentUser() = 0;
        /// Called whenever the current user may have changed, also once soon after subscribing.
        virtual void onStateChanged(std::function<void()> listener) = 0;
        /// Signs in with the sign-in provider's ID token; `done` gets the user, or nothing when it failed.
        virtual void signInWithIdToken(const std::string& idToken, std::function<void(std::optional<User>)> done) = 0;
        virtual void signOut() = 0;
    };

    class Database {
    public:
        virtual ~Database() = default;
        /// `done` gets false for a failed read, else the text, or nothing where none is stored.
        virtual void read(const std::string& path, std::function<void(bool, std::optional<std::string>)> done) = 0;
        /// Replaces the text at the path; `done` gets whether it was written.
        virtual void write(const std::string& path, const std::string& text, std::function<void(bool)> done) = 0;
    };

    /// Null until installed.
    static Platform* platform();
    static Auth* auth();
    static Database* database();
    /// Not owned; all three, or nulls to remove them. Before any of them is used.
    static void install(Platform* platform, Auth* auth, Database* database);
};
