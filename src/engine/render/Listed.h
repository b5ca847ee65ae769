#pragma once

#include <vector>

/// Gives a class a list of those of its objects that have joined, oldest first. An object leaves as it dies.
template <class T>
class Listed {
public:
    static const std::vector<T*>& listed() { return list(); }

protected:
    Listed() = default;
    Listed(const Listed&) = delete;
    ~Listed() { leaveList(); }

    void joinList() {
        leaveList();
        self_ = list().emplace_back(static_cast<T*>(this));
    }

    void leaveList() {
        if (self_) std::erase(list(), self_);
        self_ = nullptr;
    }

private:
    /// Never freed, so that objects may outlive the program's statics.
    static std::vector<T*>& list() {
        static auto& objects = *new std::vector<T*>;
        return objects;
    }

    T* self_ = nullptr;
};
