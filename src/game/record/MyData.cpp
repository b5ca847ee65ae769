/*
 * Runs the adornment record's Init before the optional callback, through one shared instance.
 */
#include "game/record/MyData.h"

#include "game/record/UserAdorn.h"

MyData& MyData::Manage() {
    static MyData instance;
    return instance;
}

void MyData::InitMyData(const std::function<void()>& onInitComplete) {
    UserAdorn::Manage().Init();
    if (onInitComplete) onInitComplete();
}
