#pragma once

// JSON values at the edges of what the readers beside QJsonDocument read, for the tests
// that hold them to its reading: numbers of many digits, at both ends of the doubles and
// of 64 bits, signed zeros, malformed literals, and texts that start with U+FEFF.
namespace JsonEdgeValues {

inline constexpr const char* numbers[] = {
    // 18, 19, 20 and 30 significant digits, whole and with fractions.
    "123456789012345678",
    "1234567890123456789",
    "12345678901234567890",
    "123456789012345678901234567890",
    "15.0000000000000000",
    "15.00000000000000000",
    "15.000000000000000000",
    "5.000000000000000000",
    "1.234567890123456789",
    "0.1234567890123456789012",
    "33.333333333333333333333333333",
    "100000000000000000000000000000e-29",
    "0.000000000000000000000000000001e30",
    "24.713552000000000000000000000001",
    // The ends of the double range.
    "1.7976931348623157e308",
    "1.7976931348623158e308",
    "1.7976931348623159e308",
    "-1.7976931348623157e308",
    "1e309",
    "2.2250738585072014e-308",
    "4.9e-324",
    "3e-324",
    "2.4703282292062328e-324",
    "2.4703282292062327e-324",
    "2e-324",
    "1e-400",
    "-1e-400",
    "4.9e-3241",
    "0e-400",
    "0.0e99999",
    "0.0000000000000000000000000000000000000000000000000000000000000000000000000000000000001",
    // Zeros.
    "0",
    "-0",
    "0.0",
    "-0.0",
    "0e0",
    "-0e-5",
    // Whole numbers above 2^53, written as integers and as doubles.
    "9007199254740992",
    "9007199254740993",
    "9007199254740993.0",
    "18014398509481984",
    "18014398509481984.0",
    "1e18",
    "9.2e18",
    "9223372036854775807",
    "9223372036854775807.0",
    "9223372036854775808",
    "-9223372036854775808",
    "-9223372036854775808.0",
    "-9223372036854775809",
    "18446744073709551615",
    "18446744073709551616",
    "1e19",
    // Ordinary and malformed literals.
    "1",
    "-1.5e-5",
    "1E+2",
    "0.5",
    "01",
    "1.",
    ".5",
    "+1",
    "-",
    "1e",
    "1e+",
    "--1",
    "1.5.5",
};

// JSON strings as written, quotes included.
inline constexpr const char* texts[] = {
    "\"\\ufeffx\"",
    "\"\\uFEFFx\"",
    "\"\\ufeff\"",
    "\"\\ufeff\\ufeffx\"",
    "\"\xef\xbb\xbfx\"",
    "\"\xef\xbb\xbf\"",
    "\"\xef\xbb\xbf\xef\xbb\xbfx\"",
    "\"\xef\xbb\xbf\\ufeffx\"",
    "\"\xef\xbb\xbfx\\n\"",
    "\"a\\ufeff\"",
    "\"a\xef\xbb\xbf\"",
    "\"\\n\xef\xbb\xbfx\"",
    "\"\\\\ufeff\"",
    "\"\\\"\xef\xbb\xbf\"",
};

} // namespace JsonEdgeValues
