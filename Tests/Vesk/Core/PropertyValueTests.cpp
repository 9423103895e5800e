/*
 * Pins down how typed property values are built, compared, combined and turned into stored text
 * and back. Small builders give a value whose declared type and run-time kind agree; a case that
 * needs a mismatch calls the PropertyValue constructor directly. Values pass through
 * PropertyValueEditor, which combines a value with a delta, and through the serializer and
 * deserializer, whose texts are checked literally in both directions. Where an exception's message
 * is checked, it is compared character by character, so rewording it breaks a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Properties/EntryValueDeserializer.h"
#include "Vesk/Vesk.Core/Properties/GamePropertyValue.h"
#include "Vesk/Vesk.Core/Properties/PropertyTypeFromEntryIdMapper.h"
#include "Vesk/Vesk.Core/Properties/PropertyValueEditor.h"
#include "Vesk/Vesk.Core/Properties/PropertyValueToEntryValueSerializer.h"

using namespace Korvashane::Vesk::Core::Properties;
using Korvashane::Vesk::Core::Entities::GamePropertyType;
using Korvashane::Vesk::Core::Entities::GamePropertyUpdateMethod;

namespace {

// The parameter's width fixes the run-time kind, which equality compares together with the
// declared type.
PropertyValue Int(std::int32_t v) {
    return PropertyValue(GamePropertyType::Integer, v);
}
PropertyValue Long(std::int64_t v) {
    return PropertyValue(GamePropertyType::Long, v);
}
// Takes text because the cases exceed the built-in integers. mpz_class picks the base from the
// prefix here, so a literal with a leading zero would be read as octal.
PropertyValue Big(const std::string& v) {
    return PropertyValue(GamePropertyType::BigInteger, mpz_class(v));
}
PropertyValue Dbl(double v) {
    return PropertyValue(GamePropertyType::Double, v);
}
PropertyValue Text(const std::string& v) {
    return PropertyValue(GamePropertyType::String, v);
}

// Spells out the zero fill so that a case shows its width: Zeros(54) + "42" is 54 + 2 = 56
// characters.
std::string Zeros(std::size_t n) {
    return std::string(n, '0');
}

}  // namespace

TEST(PropertyValue, DoublesAreRoundedToFiveDecimalsHalfToEven) {
    EXPECT_EQ(Dbl(1.123456), Dbl(1.12346));
    EXPECT_DOUBLE_EQ(std::get<double>(Dbl(1.123456).Value()), 1.12346);
    // 0.000025 lies halfway between 0.00002 and 0.00003; rounding half away from zero would give
    // 0.00003.
    EXPECT_DOUBLE_EQ(std::get<double>(Dbl(0.000025).Value()), 0.00002);  // a tie goes to the even digit
    // 2.5 is exact in both float and double, so the widening adds no error that could upset the
    // comparison.
    auto single = PropertyValue(GamePropertyType::Double, 2.5f);
    EXPECT_TRUE(single.IsDouble());
    EXPECT_EQ(single, Dbl(2.5));
}

TEST(PropertyValue, EqualityNeedsTypeAndRunTimeKind) {
    EXPECT_EQ(Int(5), Int(5));
    EXPECT_NE(Int(5), PropertyValue(GamePropertyType::Integer, std::int64_t{5}));
    // Here the kinds agree and the declared types differ, the reverse of the line before.
    EXPECT_NE(Int(5), PropertyValue(GamePropertyType::Long, std::int32_t{5}));
    // Built from a type alone, a value takes that type's default: zero for BigInteger, empty text
    // for String.
    EXPECT_EQ(PropertyValue(GamePropertyType::BigInteger), Big("0"));
    EXPECT_EQ(PropertyValue(GamePropertyType::String), Text(""));
    // The cast makes this a null C string. It is refused, not read as empty text.
    EXPECT_THROW(PropertyValue(GamePropertyType::String, static_cast<const char*>(nullptr)),
                 Platform::ArgumentNullException);
    EXPECT_THROW(PropertyValue(static_cast<GamePropertyType>(9)), Platform::NotImplementedException);
    EXPECT_EQ(Int(-3).ToString(), "'Integer', '-3'");
}

// The hash must not depend on the number: score 1 and score 2 are unequal yet share a hash, so a
// hashed container has to tell them apart by equality.
TEST(PropertyValue, GamePropertyValuesOfOneStatisticHashAlike) {
    GamePropertyValue a("score", Int(1));
    GamePropertyValue b("score", Int(2));
    EXPECT_NE(a, b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    // The inner value's text already has its own quotes and is quoted once more, hence the doubled
    // apostrophes.
    EXPECT_EQ(a.ToString(), "'score', ''Integer', '1''");
}

TEST(PropertyValue, CompareToRefusesDifferentTypes) {
    EXPECT_LT(Big("-99999999999999999999999").CompareTo(Big("3")), 0);
    EXPECT_GT(Text("b").CompareTo(Text("a")), 0);
    try {
        (void)Int(1).CompareTo(Long(1));
        // Reached when nothing was thrown; without it a comparison that wrongly succeeds would
        // pass unnoticed.
        FAIL();
    } catch (const Platform::Exception& e) {
        EXPECT_STREQ(e.what(), "Cannot compare two values with different types this.Integer != other.Long");
    }
}

TEST(PropertyValueEditor, UpdateCombinesByMethod) {
    struct Case {
        // Rows list the current value first, then the delta; the order matters for Last, which
        // returns the delta.
        PropertyValue value, delta;
        GamePropertyUpdateMethod method;
        PropertyValue expected;
    };
    using M = GamePropertyUpdateMethod;
    // Min treats zero and empty text as "no value yet": 0 with 7 gives 7 from either side, and 0
    // with -2 gives -2. Zero survives only against another zero. The sum 0.1 + 0.2 equals 0.3 here
    // because both sides are rounded to five decimals. Last skips the type check, so a Long 5 is
    // replaced by an Integer 3.
    const std::vector<Case> cases = {
        {Int(2), Int(3), M::Sum, Int(5)},
        {Long(-4), Long(10), M::Sum, Long(6)},
        {Big("99999999999999999999999999"), Big("1"), M::Sum, Big("100000000000000000000000000")},
        {Dbl(0.1), Dbl(0.2), M::Sum, Dbl(0.3)},
        {Int(0), Int(7), M::Min, Int(7)},
        {Int(7), Int(0), M::Min, Int(7)},
        {Int(7), Int(3), M::Min, Int(3)},
        {Int(0), Int(0), M::Min, Int(0)},
        {Int(0), Int(-2), M::Min, Int(-2)},
        {Big("0"), Big("12"), M::Min, Big("12")},
        {Text(""), Text("b"), M::Min, Text("b")},
        {Dbl(2.5), Dbl(1.5), M::Min, Dbl(1.5)},
        {Int(7), Int(3), M::Max, Int(7)},
        {Long(3), Long(7), M::Max, Long(7)},
        {Text("b"), Text("a"), M::Max, Text("b")},
        {Big("5"), Big("50000000000000000000"), M::Max, Big("50000000000000000000")},
        {Long(5), Int(3), M::Last, Int(3)},
    };
    // The rows have no names, so a failure prints both operands and the method to identify the
    // row.
    for (const auto& c : cases)
        EXPECT_EQ(PropertyValueEditor::Update(c.value, c.delta, c.method), c.expected)
            << c.value.ToString() << " " << ToString(c.method) << " " << c.delta.ToString();
}

TEST(PropertyValueEditor, RefusesMismatchedTypesTextSumsAndIgnore) {
    try {
        // The same pair is accepted by Last in the test above; Sum has to combine the two and so
        // needs equal types.
        PropertyValueEditor::Update(Long(5), Int(3), GamePropertyUpdateMethod::Sum);
        FAIL();
    } catch (const Platform::Exception& e) {
        EXPECT_STREQ(e.what(), "Type mismatch ''Long', '5'' != ''Integer', '3''");
    }
    // Text can be ordered by Min and Max but not added.
    EXPECT_THROW(PropertyValueEditor::Sum(Text("a"), Text("b")), Platform::NotImplementedException);
    try {
        PropertyValueEditor::Update(Int(1), Int(2), GamePropertyUpdateMethod::Ignore);
        FAIL();
    } catch (const Platform::NotImplementedException& e) {
        EXPECT_STREQ(e.what(), "Ignore is not supported!");
    }
    EXPECT_THROW(PropertyValueEditor::Update(Int(1), Int(2), static_cast<GamePropertyUpdateMethod>(42)),
                 Platform::NotImplementedException);
}

// An overflowing sum throws and does not wrap: 2147483647 + 1 would otherwise come out as
// -2147483648.
TEST(PropertyValueEditor, SumsThatLeaveTheFixedRangesAreRefused) {
    EXPECT_THROW(PropertyValueEditor::Sum(Int(2147483647), Int(1)), Platform::ArgumentOutOfRangeException);
    // Written as a subtraction because 2147483648 does not fit an int, so the smallest value has
    // no direct int literal.
    EXPECT_THROW(PropertyValueEditor::Sum(Int(-2147483647 - 1), Int(-1)),
                 Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(PropertyValueEditor::Sum(Long(INT64_MAX), Long(1)), Platform::ArgumentOutOfRangeException);
    EXPECT_EQ(PropertyValueEditor::Sum(Int(2147483646), Int(1)), Int(2147483647));
    // One past the largest 64-bit value still fits, as BigInteger has no fixed range.
    EXPECT_EQ(PropertyValueEditor::Sum(Big("9223372036854775807"), Big("1")), Big("9223372036854775808"));
}

TEST(PropertyValueSerialization, EntryTextsHaveOneWidthAndReadBack) {
    PropertyValueToEntryValueSerializer serializer;
    EntryValueDeserializer deserializer;
    struct Case {
        PropertyValue value;
        std::string stored;
    };
    // A number fills 56 characters, and a minus sign takes one of them: "-" + 53 zeros + "42" is 1
    // + 53 + 2. Doubles always show five decimals, so 3.5 becomes the seven characters 3.50000
    // after 49 zeros. Text is stored as it is, without padding.
    const std::vector<Case> cases = {
        {Int(42), Zeros(54) + "42"},
        {Int(0), Zeros(56)},
        {Long(-42), "-" + Zeros(53) + "42"},
        {Int(-2147483647 - 1), "-" + Zeros(45) + "2147483648"},
        {Big("123456789012345678901234567890"), Zeros(26) + "123456789012345678901234567890"},
        {Big(std::string(56, '9')), std::string(56, '9')},
        {Dbl(3.5), Zeros(49) + "3.50000"},
        {Dbl(-0.25), "-" + Zeros(48) + "0.25000"},
        {Text("hello"), "hello"},
        {Text(""), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(serializer.Serialize(c.value), c.stored) << c.value.ToString();
        EXPECT_EQ(serializer.Serialize(c.value).size(), c.value.IsText() ? c.stored.size() : 56u);
        // The type must be passed in because the text does not carry it: the zeros ending in 42
        // could equally be an Integer, a Long or a BigInteger.
        EXPECT_EQ(deserializer.Deserialize(c.stored, c.value.Type()), c.value) << c.stored;
    }
}

TEST(PropertyValueSerialization, NumbersWiderThanTheColumnCannotBeStored) {
    PropertyValueToEntryValueSerializer serializer;
    EXPECT_THROW(serializer.Serialize(Big(std::string(57, '1'))), Platform::ArgumentOutOfRangeException);
    // 56 digits would fit alone, as the 56 nines above do; the sign makes them 57 characters.
    EXPECT_THROW(serializer.Serialize(Big("-" + std::string(56, '1'))),
                 Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(serializer.Serialize(Dbl(1e60)), Platform::ArgumentOutOfRangeException);
}

TEST(PropertyValueSerialization, StoredTextOrderFollowsNumericOrder) {
    PropertyValueToEntryValueSerializer serializer;
    // As bare text "9" sorts after "10". Padded, the two first differ at the 55th character, 0
    // against 1.
    EXPECT_LT(serializer.Serialize(Long(9)), serializer.Serialize(Long(10)));
    // The fixed five decimals keep the decimal points in the same column, so padding orders
    // doubles too.
    EXPECT_LT(serializer.Serialize(Dbl(9.5)), serializer.Serialize(Dbl(10.25)));
}

TEST(PropertyValueSerialization, UnparsableTextsReadAsZero) {
    EntryValueDeserializer deserializer;
    EXPECT_EQ(deserializer.Deserialize("abc", GamePropertyType::Long), Long(0));
    // A well-formed number beyond the 32-bit range also reads as zero; it is neither clamped nor
    // wrapped.
    EXPECT_EQ(deserializer.Deserialize("99999999999", GamePropertyType::Integer), Int(0));
    EXPECT_EQ(deserializer.Deserialize("1,5", GamePropertyType::Double), Dbl(0));
    // One stray character spoils the whole text; the leading 12 is not kept.
    EXPECT_EQ(deserializer.Deserialize("12x", GamePropertyType::BigInteger), Big("0"));
    // Leading blanks and zeros are accepted, and the digits are decimal: octal would give 34.
    EXPECT_EQ(deserializer.Deserialize(" 0042", GamePropertyType::Integer), Int(42));
    EXPECT_EQ(deserializer.Deserialize("  not a number ", GamePropertyType::String), Text("  not a number "));
}

TEST(PropertyValueSerialization, MismatchedRunTimeKindsAreCoercedToTheType) {
    PropertyValueToEntryValueSerializer serializer;
    // 2^32 + 7 keeps its low 32 bits as an Integer.
    EXPECT_EQ(serializer.Serialize(PropertyValue(GamePropertyType::Integer, std::int64_t{4294967303})),
              Zeros(55) + "7");
    // The fraction is cut off, not rounded, so 7.9 gives 7 and not 8.
    EXPECT_EQ(serializer.Serialize(PropertyValue(GamePropertyType::Long, 7.9)), Zeros(55) + "7");
    EXPECT_EQ(serializer.Serialize(PropertyValue(GamePropertyType::Integer, std::string("12"))),
              Zeros(54) + "12");
    EXPECT_EQ(serializer.Serialize(PropertyValue(GamePropertyType::Integer, std::string("x"))), Zeros(56));
    // A double beyond the 32-bit range throws, unlike the 64-bit integer above, which loses its
    // high bits.
    EXPECT_THROW(serializer.Serialize(PropertyValue(GamePropertyType::Integer, 3e9)),
                 Platform::ArgumentOutOfRangeException);
}

TEST(PropertyTypeFromEntryIdMapper, MapsExactIdsOnly) {
    PropertyTypeFromEntryIdMapper mapper;
    EXPECT_EQ(mapper.Map("integer"), GamePropertyType::Integer);
    EXPECT_EQ(mapper.Map("long"), GamePropertyType::Long);
    EXPECT_EQ(mapper.Map("big_integer"), GamePropertyType::BigInteger);
    EXPECT_EQ(mapper.Map("double"), GamePropertyType::Double);
    EXPECT_EQ(mapper.Map("string"), GamePropertyType::String);
    try {
        // Differs from an accepted id in case alone; the message repeats the id as it was passed.
        mapper.Map("Integer");
        FAIL();
    } catch (const Platform::NotImplementedException& e) {
        EXPECT_STREQ(e.what(), "'Integer' is not supported for mapping!");
    }
}
