#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

/// Reads cells that hold several values. From the outermost in, the tables separate with ";", "#", "," and ":".
/// A piece that is no number, a short vector or a repeated key is a Fault.
class SheetGenCommonFunc {
public:
    /// An empty cell and "NULL" are the empty list.
    static std::vector<int> GetListInt(std::string_view str, char split);
    static std::vector<float> GetListFloat(std::string_view str, char split);
    static std::vector<std::string> GetListString(std::string_view str, char split);

    /// Entries are split by `split1`, then into key and value by `split2`. What is left out reads as 0 or "".
    static std::map<int, int> GetDictIntInt(std::string_view str, char split1, char split2);
    static std::map<int, float> GetDictIntFloat(std::string_view str, char split1, char split2);
    static std::map<int, std::string> GetDictIntString(std::string_view str, char split1, char split2);
    static std::map<std::string, int> GetDictStringInt(std::string_view str, char split1, char split2);
    static std::map<std::string, float> GetDictStringFloat(std::string_view str, char split1, char split2);
    static std::map<std::string, std::string> GetDictStringString(std::string_view str, char split1, char split2);

    static Vec2 GetVector2(std::string_view str, char split);
    static Vec3 GetVector3(std::string_view str, char split);
    static Vec4 GetVector4(std::string_view str, char split);

    /// Only this one skips empty entries.
    static std::vector<Vec2> GetListVector2(std::string_view str, char split1, char split2);
    static std::vector<Vec3> GetListVector3(std::string_view str, char split1, char split2);
    static std::vector<Vec4> GetListVector4(std::string_view str, char split1, char split2);
};
