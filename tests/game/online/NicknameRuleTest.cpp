/*
 * Checks the rule for player names: the length is judged first, then the characters, and each
 * refusal has its own message for the player. Length is counted in UTF-16 units, neither bytes nor
 * visible characters, and must lie between 2 and 8. Check() is a pure lookup on the given text, so
 * the tests need no cloud or scene.
 */
#include "game/online/NicknameRule.h"

#include <gtest/gtest.h>

namespace {

using game::NicknameRule;
using R = NicknameRule::EnumResult;

TEST(NicknameRule, ChecksLengthInUtf16UnitsFirst) {
    struct Case {
        std::string name;
        R expected;
    };
    // One Hangul syllable is three bytes but one unit, hence too short. A lone exclamation mark is
    // too short and nine are too long, never forbidden, because length comes first. Four emoji and
    // a letter make 4 * 2 + 1 = 9 units.
    const Case cases[] = {
        {"가", R::TOO_SHORT},
        {"가나", R::OK},
        {"AB", R::OK},
        {"12345678", R::OK},
        {"123456789", R::TOO_LONG},
        {"가나다라마바사아", R::OK},
        {"가나다라마바사아자", R::TOO_LONG},
        {"", R::TOO_SHORT},
        {"!", R::TOO_SHORT},
        {"!!!!!!!!!", R::TOO_LONG},
        {"\xF0\x9F\x98\x80", R::OK},  // one emoji = 2 units
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"
         "A",
         R::TOO_LONG},
    };
    for (const auto& c : cases) EXPECT_EQ(NicknameRule::Check(c.name), c.expected) << c.name;
    EXPECT_EQ(NicknameRule::Utf16Length("\xF0\x9F\x98\x80"), 2);
    // The byte FF cannot occur in UTF-8, so there is no length to report.
    EXPECT_EQ(NicknameRule::Utf16Length("\xFF"), -1);
}

TEST(NicknameRule, RefusesTheForbiddenCharacters) {
    // Lower-case letters are refused too, as is broken UTF-8 such as a lead byte without its
    // continuation. Some literals are split because B is a hex digit and would otherwise be read
    // as part of the escape before it.
    for (std::string bad : {"abc",
                            "ABc",
                            "A_B",
                            "A`B",
                            "A{B",
                            "A}B",
                            "AéB",
                            "A B",
                            "A.B",
                            "A,B",
                            "A\"B",
                            "A'B",
                            "A<B",
                            "A>B",
                            "A?B",
                            "A;B",
                            "A:B",
                            "A/B",
                            "A\\B",
                            "A|B",
                            "A+B",
                            "A=B",
                            "A(B",
                            "A)B",
                            "A*B",
                            "A&B",
                            "A^B",
                            "A%B",
                            "A$B",
                            "A#B",
                            "A@B",
                            "A!B",
                            "A~B",
                            "A₩B",
                            "A\nB",
                            "A\tB",
                            "A[B",
                            "A]B",
                            "A\x7F"
                            "B",
                            "A\xE1\x84\x80"
                            "B" /* a Hangul jamo, inside the range */,
                            "A\xC3"
                            "B"}) {
        EXPECT_EQ(NicknameRule::Check(bad), R::FORBIDDEN) << bad;
    }
}

TEST(NicknameRule, AcceptsCapitalsDigitsHangulAndTheHyphen) {
    // The standalone consonants here are different code points from the jamo refused above,
    // although they look alike.
    for (std::string good :
         {"ABC", "A-B", "1234", "홍길동", "창고-7", "ZZ99", "ㄱㄴㄷ" /* compatibility jamo */}) {
        EXPECT_EQ(NicknameRule::Check(good), R::OK) << good;
    }
}

TEST(NicknameRule, NamesEachRefusal) {
    EXPECT_EQ(NicknameRule::Message(R::TOO_SHORT), "이름이 너무 짧습니다");
    EXPECT_EQ(NicknameRule::Message(R::TOO_LONG), "이름이 너무 깁니다");
    EXPECT_EQ(NicknameRule::Message(R::FORBIDDEN), "특수문자는 사용할 수 없습니다");
    // An accepted name has nothing to tell, so its message is empty.
    EXPECT_EQ(NicknameRule::Message(R::OK), "");
}

}  // namespace
