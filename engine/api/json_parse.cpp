#include "api/json_parse.h"

#include <vector>

#include "api/echo_text.h"
#include "core/common/error.h"

namespace zelo {

namespace {

// Builds the document itself so that a repeated key fails at once: every key
// is looked up once in its object's map, so the cost stays linear in the
// number of keys however often one repeats.
class DomBuilder : public nlohmann::json_sax<Json> {
 public:
  explicit DomBuilder(Json& root) : root_(root) {}

  bool null() override { return put(Json(nullptr)); }
  bool boolean(bool v) override { return put(Json(v)); }
  bool number_integer(number_integer_t v) override { return put(Json(v)); }
  bool number_unsigned(number_unsigned_t v) override { return put(Json(v)); }
  bool number_float(number_float_t v, const string_t&) override { return put(Json(v)); }
  bool string(string_t& v) override { return put(Json(std::move(v))); }
  bool binary(binary_t&) override { return put(Json(nullptr)); }
  bool start_object(std::size_t) override {
    Json* o = place(Json::object());
    stack_.push_back(o);
    return true;
  }
  bool key(string_t& k) override {
    auto& members = *stack_.back()->get_ptr<Json::object_t*>();
    const auto [it, added] = members.emplace(std::move(k), Json());
    if (!added) throw EngineError("duplicate field `" + echo_text(it->first) + "`");
    slot_ = &it->second;
    return true;
  }
  bool end_object() override {
    stack_.pop_back();
    return true;
  }
  bool start_array(std::size_t) override {
    Json* a = place(Json::array());
    stack_.push_back(a);
    return true;
  }
  bool end_array() override {
    stack_.pop_back();
    return true;
  }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
    std::string what = ex.what();
    // Drop the library's "[json.exception.parse_error.101] " prefix.
    if (const auto p = what.find("] "); p != std::string::npos) what = what.substr(p + 2);
    // The library quotes the last token read, which can be the whole input.
    throw EngineError("malformed JSON at byte " + std::to_string(position) + ": " + echo_text(what));
  }

 private:
  bool put(Json v) {
    place(std::move(v));
    return true;
  }
  Json* place(Json v) {
    if (stack_.empty()) {
      root_ = std::move(v);
      return &root_;
    }
    Json& top = *stack_.back();
    if (top.is_array()) {
      top.push_back(std::move(v));
      return &top.back();
    }
    // The slot the last key made; map nodes do not move when others are added.
    *slot_ = std::move(v);
    return slot_;
  }

  Json& root_;
  std::vector<Json*> stack_;
  Json* slot_ = nullptr;
};

}  // namespace

Json parse_json(std::string_view text) {
  Json root;
  DomBuilder builder(root);
  Json::sax_parse(text.begin(), text.end(), &builder);
  return root;
}

}  // namespace zelo
