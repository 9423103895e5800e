/*
 * Checks how typed property values travel into cloud document fields and back. The serializer
 * turns a PropertyValue into a DocumentValue, a map-backed document holds it under a path, and the
 * deserializer reads it again for a type named by the caller. The tests cover that round trip, the
 * zero values that stand in for missing or unusable fields, and the mapper that builds a
 * statistics item through the same deserializer.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>

#include "Vesk/Vesk.Core/Properties/DocumentValueDeserializer.h"
#include "Vesk/Vesk.Core/Properties/PropertyValueToDocumentValueSerializer.h"
#include "Vesk/Vesk.Core/Properties/UserGameStatisticsItemMapper.h"

using namespace Korvashane::Vesk::Core::Properties;
using Korvashane::Vesk::Core::Entities::GameProperty;
using Korvashane::Vesk::Core::Entities::GamePropertyType;
using Korvashane::Vesk::Core::Entities::GamePropertyUpdateMethod;

namespace {

// The typed read of a cloud document: the field when it holds a T, else the default.
class FieldsDocument {
public:
    std::map<std::string, DocumentValue> fields;

    template <typename T>
    T GetValue(const std::string& path, T defaultValue) const {
        // The whole path is one flat key, so the dots in "game_statistics.summary.p" do no nesting
        // here.
        auto it = fields.find(path);
        if (it == fields.end())
            return defaultValue;
        // get_if matches the exact alternative and converts nothing, so a string field read as a
        // number gives the default.
        if (auto* value = std::get_if<T>(&it->second))
            return *value;
        return defaultValue;
    }
};

}  // namespace

// -9000000000 does not fit 32 bits and the 30-digit integer does not fit 64, so a narrowing on
// either path would show.
TEST(PropertyValueDocuments, ValuesRoundTripThroughADocumentField) {
    PropertyValueToDocumentValueSerializer serializer;
    DocumentValueDeserializer<FieldsDocument> deserializer;
    const std::vector<PropertyValue> values = {
        PropertyValue(GamePropertyType::Integer, 42),
        PropertyValue(GamePropertyType::Long, std::int64_t{-9000000000}),
        PropertyValue(GamePropertyType::BigInteger, mpz_class("-123456789012345678901234567890")),
        PropertyValue(GamePropertyType::Double, 2.25),
        PropertyValue(GamePropertyType::String, "text"),
    };
    for (const auto& value : values) {
        FieldsDocument document;
        document.fields["game_statistics.summary.p"] = serializer.Serialize(value);
        EXPECT_EQ(deserializer.Deserialize(document, "game_statistics.summary.p", value.Type()), value)
            << value.ToString();
    }
    // Big integers become text padded with zeros to 56 characters, so non-negative values of that
    // width sort as text in numeric order.
    EXPECT_EQ(serializer.Serialize(PropertyValue(GamePropertyType::BigInteger, mpz_class(7))),
              DocumentValue(std::string(55, '0') + "7"));
    // The stored alternative matters too: a typed read would miss a widened integer and return its
    // default.
    EXPECT_TRUE(std::holds_alternative<std::int32_t>(
        serializer.Serialize(PropertyValue(GamePropertyType::Integer, 1))));
}

TEST(PropertyValueDocuments, MissingOrDamagedFieldsReadAsZero) {
    DocumentValueDeserializer<FieldsDocument> deserializer;
    FieldsDocument document;
    document.fields["big"] = std::string("12abc");
    document.fields["int"] = std::string("12");
    EXPECT_EQ(deserializer.Deserialize(document, "big", GamePropertyType::BigInteger),
              PropertyValue(GamePropertyType::BigInteger));
    EXPECT_EQ(deserializer.Deserialize(document, "int", GamePropertyType::Integer),
              PropertyValue(GamePropertyType::Integer));
    EXPECT_EQ(deserializer.Deserialize(document, "none", GamePropertyType::String),
              PropertyValue(GamePropertyType::String));
    // Bad data reads as zero, but a type value with no reader throws.
    EXPECT_THROW(deserializer.Deserialize(document, "int", static_cast<GamePropertyType>(7)),
                 Platform::NotImplementedException);
}

TEST(PropertyValueDocuments, StatisticsItemsAreTaggedWithTheirProperty) {
    auto document = std::make_shared<FieldsDocument>();
    document->fields["game_statistics.summary.best"] = 12.5;
    UserGameStatisticsItemMapper<FieldsDocument> mapper(
        std::make_shared<DocumentValueDeserializer<FieldsDocument>>());
    // The path comes ready-made from the caller, and the Min update method leaves the stored 12.5
    // as it is.
    UserGameStatisticsItemMapperArgs<FieldsDocument> args{
        document, "u1", "summary",
        GameProperty("best", GamePropertyType::Double, GamePropertyUpdateMethod::Min),
        "game_statistics.summary.best"};
    auto item = mapper.Map(args);
    EXPECT_EQ(item.UserId(), "u1");
    EXPECT_EQ(item.GameId(), "summary");
    EXPECT_EQ(item.GamePropertyValue(),
              GamePropertyValue("best", PropertyValue(GamePropertyType::Double, 12.5)));
}
