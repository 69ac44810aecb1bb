#pragma once

#include <QString>

/// Tests of a whole text by fixed patterns and check-digit rules, for entry fields. Each answers false for a text it
/// cannot use. Stateless; any thread.
namespace skrim {

/// Eleven digits beginning with 1, optionally after 0, 86 or 17951.
bool jn_isMobileNumber(const QString& text);
/// 17 digits and a digit or X.
bool jn_simpleVerifyIdentityCardNum(const QString& text);
/// A Chinese character, a letter, "-", and five letters, digits or underscores, the last maybe Chinese.
bool jn_isCarNumber(const QString& text);
/// Six hexadecimal pairs joined by colons.
bool jn_isMacAddress(const QString& text);
bool jn_isValidUrl(const QString& text);
/// Chinese characters only.
bool jn_isValidChinese(const QString& text);
/// A line feed, white space, and a carriage return.
bool jn_isBlankSpace(const QString& text);
/// Without leading zeros; 0 is none of the first three.
bool jn_isInteger(const QString& text);
bool jn_isPositiveInteger(const QString& text);
bool jn_isNegativeInteger(const QString& text);
bool jn_Non_PositiveInteger(const QString& text);
bool jn_Non_NegativeInteger(const QString& text);
/// With a decimal point: "5." is one.
bool jn_PositiveFloat(const QString& text);
bool jn_NegativeFloat(const QString& text);
/// Six digits, the first not 0.
bool jn_isValidPostalcode(const QString& text);
/// Fourteen digits and a digit or X.
bool jn_isValidTaxNo(const QString& text);

/// Letters, digits, "_" and, when allowed, Chinese characters, from the minimum to the maximum length; with
/// `firstCannotBeDigtal` the first of them is a letter or "_".
bool jn_isValidWithMinLenth(const QString& text, int minLenth, int maxLenth, bool containChinese,
                            bool firstCannotBeDigtal);

/// From the minimum to the maximum length of letters, digits, the further allowed characters (inserted into a
/// character class as they stand) and, when allowed, Chinese characters, at least two of them; with a digit or a
/// letter when one is required, and with a letter or "_" first under `firstCannotBeDigtal`.
bool jn_isValidWithMinLenth(const QString& text, int minLenth, int maxLenth, bool containChinese, bool containDigtal,
                            bool containLetter, const QString& containOtherCharacter, bool firstCannotBeDigtal);

/// A resident identity number of 15 or 18 characters: region, a date that exists (18 characters: born from 1900 to
/// 2099), and for 18 the check character of GB 11643. White space around it is ignored.
bool jn_accurateVerifyIDCardNumber(const QString& text);

/// A card number whose last digit is its Luhn check digit (ISO/IEC 7812-1). False for the empty text.
bool jn_bankCardluhmCheck(const QString& text);

/// A dotted IPv4 address; leading zeros are accepted.
bool jn_isIPAddress(const QString& text);

} // namespace skrim
