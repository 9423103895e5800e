/*
 * Reads JSON text into a document while holding it to a size and a nesting limit, and makes short
 * excerpts of values for messages. Parse checks the size, then lets the library's event parser
 * drive LimitedBuilder, which keeps a stack of the open containers and puts each value into the
 * innermost one. A false answer from the builder stops the parser, and Parse turns the stored
 * reason into a FormatException. The same templates serve the sorted and the ordered document
 * type.
 */
#include "Platform/Storage/JsonLimits.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "Platform/Core/Exceptions.h"

namespace Platform::Storage {
namespace {

// Builds the document from the parser's events, refusing nesting past the limit. Ordered
// objects index their keys while they are built: a repeated key replaces the earlier value
// in its place, as the library's own parser does, without a linear search per key.
template <typename Json>
class LimitedBuilder {
public:
    using number_integer_t = typename Json::number_integer_t;
    using number_unsigned_t = typename Json::number_unsigned_t;
    using number_float_t = typename Json::number_float_t;
    using string_t = typename Json::string_t;
    using binary_t = typename Json::binary_t;

    LimitedBuilder(Json& root, std::size_t maxDepth) : _root(root), _maxDepth(maxDepth) {}

    // Each scalar event ends in Place, which answers true so that the parser goes on.
    bool null() { return Place(Json(nullptr)); }
    bool boolean(bool value) { return Place(Json(value)); }
    bool number_integer(number_integer_t value) { return Place(Json(value)); }
    bool number_unsigned(number_unsigned_t value) { return Place(Json(value)); }
    bool number_float(number_float_t value, const string_t&) { return Place(Json(value)); }
    bool string(string_t& value) { return Place(Json(std::move(value))); }
    bool binary(binary_t& value) { return Place(Json::binary(std::move(value))); }

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    // Picks where the next value goes: the value event that follows stores through _slot. In
    // {"a":1,"b":2,"a":3} the second "a" finds index 0, so the slot is the first member again and
    // the result is {"a":3,"b":2}.
    bool key(string_t& name) {
        auto& frame = _stack.back();
        if constexpr (IsOrdered) {
            auto& members = static_cast<typename Json::object_t::Container&>(*frame.value->template get_ptr<typename Json::object_t*>());
            // The index keeps positions, not pointers, since members may move when the vector
            // grows. The name is copied here, which leaves it free to be moved into the member.
            auto [it, added] = frame.keys.try_emplace(name, members.size());
            if (added) {
                members.emplace_back(std::move(name), Json());
                _slot = &members.back().second;
            } else {
                _slot = &members[it->second].second;
            }
        } else {
            _slot = &(*frame.value)[std::move(name)];
        }
        return true;
    }

    template <typename Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        _error = error.what();
        return false;
    }

    const std::string& Error() const { return _error; }

private:
    // Ordered objects are a vector of members underneath.
    static constexpr bool IsOrdered = requires { typename Json::object_t::Container; };

    // An open container. Its pointer stays valid because the parent gets no new item until this
    // one is closed; keys stays empty for arrays and sorted documents.
    struct Frame {
        Json* value;
        std::unordered_map<string_t, std::size_t> keys;
    };

    Json* Put(Json&& value) {
        if (_stack.empty()) {
            _root = std::move(value);
            return &_root;
        }
        Json& container = *_stack.back().value;
        if (container.is_array()) {
            auto& items = *container.template get_ptr<typename Json::array_t*>();
            items.push_back(std::move(value));
            return &items.back();
        }
        *_slot = std::move(value);
        return _slot;
    }

    bool Place(Json&& value) {
        Put(std::move(value));
        return true;
    }

    // Put runs before the push, so the new container lands in its parent. With a limit of 64 the
    // 65th open container is refused; scalars do not count.
    bool Open(Json&& container) {
        if (_stack.size() >= _maxDepth) {
            _error = "nested deeper than " + std::to_string(_maxDepth) + " levels";
            return false;
        }
        _stack.push_back(Frame{Put(std::move(container)), {}});
        return true;
    }

    bool Close() {
        _stack.pop_back();
        return true;
    }

    Json& _root;
    std::size_t _maxDepth;
    std::vector<Frame> _stack;
    Json* _slot = nullptr;
    std::string _error;
};

template <typename Json>
Json Parse(std::string_view text, const JsonLimits& limits) {
    if (text.size() > limits.maxBytes)
        throw FormatException("the text is larger than " + std::to_string(limits.maxBytes) + " bytes");
    Json root;
    LimitedBuilder<Json> builder(root, limits.maxDepth);
    if (!Json::sax_parse(text.begin(), text.end(), &builder)) {
        // The library's message quotes the last token it read, which may be the whole text.
        throw FormatException(
            TextExcerpt(builder.Error().empty() ? std::string("not valid JSON") : builder.Error(), JsonLimits::ErrorLength));
    }
    return root;
}

template <typename Json>
std::string Describe(const Json& value) {
    if (value.is_string()) return "\"" + TextExcerpt(value.template get_ref<const std::string&>()) + "\"";
    if (value.is_object()) return "an object of " + std::to_string(value.size()) + " members";
    if (value.is_array()) return "an array of " + std::to_string(value.size()) + " items";
    if (value.is_binary()) return "binary data";
    return TextExcerpt(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace

nlohmann::json ParseLimitedJson(std::string_view text, const JsonLimits& limits) {
    return Parse<nlohmann::json>(text, limits);
}

nlohmann::ordered_json ParseLimitedOrderedJson(std::string_view text, const JsonLimits& limits) {
    return Parse<nlohmann::ordered_json>(text, limits);
}

std::string TextExcerpt(std::string_view text, std::size_t length) {
    if (text.size() <= length) return std::string(text);
    // text[cut] is the first byte dropped. If a three-byte character fills bytes 47 to 49 and
    // length is 48, text[48] is a continuation byte, so cut steps back to 47 and the whole
    // character goes. The dots come on top of length.
    std::size_t cut = length;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "...";
}

std::string JsonExcerpt(const nlohmann::json& value) { return Describe(value); }
std::string JsonExcerpt(const nlohmann::ordered_json& value) { return Describe(value); }

}  // namespace Platform::Storage
