#include "rules/input/JsonReadRules.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace JsonReadRules {
namespace {

// Objects of the ordered form find a key by a linear search; past this many keys an index
// keeps a big object linear to read.
constexpr size_t INDEXED_OBJECT_SIZE = 16;

template <typename Json>
class DomBuilder {
public:
    using number_integer_t = typename Json::number_integer_t;
    using number_unsigned_t = typename Json::number_unsigned_t;
    using number_float_t = typename Json::number_float_t;
    using string_t = typename Json::string_t;
    using binary_t = typename Json::binary_t;
    static constexpr bool ORDERED = !std::is_same_v<Json, nlohmann::json>;

    explicit DomBuilder(size_t maxDepth) : _maxDepth(maxDepth) {}

    bool null() { return Put(Json(nullptr)); }
    bool boolean(bool value) { return Put(Json(value)); }
    bool number_integer(number_integer_t value) { return Put(Json(value)); }
    bool number_unsigned(number_unsigned_t value) {
        if constexpr (ORDERED) {
            if (value <= static_cast<number_unsigned_t>(std::numeric_limits<int64_t>::max()))
                return Put(Json(static_cast<int64_t>(value)));
            return Put(Json(static_cast<double>(value)));
        } else {
            return Put(Json(value));
        }
    }
    // JSON has no infinities; a number too large for a double is refused rather than written back as null.
    bool number_float(number_float_t value, const string_t&) { return std::isfinite(value) && Put(Json(value)); }
    bool string(string_t& value) { return Put(Json(std::move(value))); }
    bool binary(binary_t&) { return false; }

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool key(string_t& value) {
        _frames.back().key = std::move(value);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_array() { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    Json Take() { return std::move(_root); }

private:
    struct Frame {
        Json* container = nullptr;
        string_t key;
        std::unordered_map<string_t, size_t> index;  // key → place, ordered objects past the threshold
    };

    // Where the next value goes: the root, the next array element, or the pending key of an object.
    Json* Slot() {
        if (_frames.empty()) return &_root;
        Frame& frame = _frames.back();
        Json& container = *frame.container;
        if (container.is_array()) {
            auto& array = container.template get_ref<typename Json::array_t&>();
            array.emplace_back();
            return &array.back();
        }
        auto& object = container.template get_ref<typename Json::object_t&>();
        if constexpr (ORDERED) {
            // The ordered map is a vector of pairs underneath: append directly unless the key is known.
            using Pairs = typename Json::object_t::Container;
            Pairs& pairs = object;
            if (pairs.size() < INDEXED_OBJECT_SIZE) {
                for (auto& pair : pairs) {
                    if (pair.first == frame.key) return &pair.second;
                }
            } else {
                if (frame.index.empty()) {
                    for (size_t i = 0; i < pairs.size(); ++i) frame.index.emplace(pairs[i].first, i);
                }
                const auto found = frame.index.find(frame.key);
                if (found != frame.index.end()) return &pairs[found->second].second;
                frame.index.emplace(frame.key, pairs.size());
            }
            pairs.emplace_back(std::move(frame.key), Json());
            return &pairs.back().second;
        } else {
            return &object[std::move(frame.key)];
        }
    }

    bool Put(Json&& value) {
        *Slot() = std::move(value);
        return true;
    }

    bool Open(Json&& container) {
        if (_frames.size() >= _maxDepth) return false;
        Json* slot = Slot();
        *slot = std::move(container);
        _frames.push_back(Frame{slot, {}, {}});
        return true;
    }

    bool Close() {
        _frames.pop_back();
        return true;
    }

    size_t _maxDepth;
    Json _root;
    // Pointers stay valid: a container only grows while it is the innermost open one.
    std::vector<Frame> _frames;
};

template <typename Json>
std::optional<Json> ParseWith(std::string_view text, size_t maxDepth) {
    DomBuilder<Json> builder(maxDepth);
    const bool ok = Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json,
                                    /*strict=*/true, /*ignore_comments=*/false);
    if (!ok) return std::nullopt;
    return builder.Take();
}

}  // namespace

std::optional<nlohmann::json> Parse(std::string_view text, size_t maxDepth) {
    return ParseWith<nlohmann::json>(text, maxDepth);
}

std::optional<nlohmann::ordered_json> ParseOrdered(std::string_view text, size_t maxDepth) {
    return ParseWith<nlohmann::ordered_json>(text, maxDepth);
}

}  // namespace JsonReadRules
