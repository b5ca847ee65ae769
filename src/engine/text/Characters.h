#pragma once

/// How line breaking and font choice see a character.
namespace characters {

/// A combining mark, joiner or variation selector: it belongs to the character before it.
bool clings(char32_t c);
/// A space that a line may end at; it is not drawn at the end of a line.
bool isSpace(char32_t c);
/// Chinese, Japanese and Korean letters and punctuation, between which a line may break.
bool isCjk(char32_t c);
/// Punctuation that never starts a line, such as "。" or "」".
bool isClosing(char32_t c);
/// Punctuation that never ends a line, such as "「".
bool isOpening(char32_t c);

}  // namespace characters
