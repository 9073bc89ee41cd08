#pragma once
// The core speaks UTF-8 std::string; the windows speak QString.
#include <QString>
#include <string_view>

namespace mv {

inline QString Q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

}  // namespace mv
