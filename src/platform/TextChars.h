#pragma once
// The control characters the program's texts are cut and joined at.

#include <QChar>

namespace TextChars {
inline constexpr QChar CR{u'\r'};
inline constexpr QChar TAB{u'\t'};
} // namespace TextChars
