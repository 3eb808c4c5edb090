#pragma once

#include <emscripten/val.h>

#include <optional>
#include <string>

// Small conversions of the module's values into the page's: an absent value is null, never a
// sentinel the page would have to know.
namespace js {

using emscripten::val;

inline val textAleboNull(const std::optional<std::string>& text) {
  return text ? val(*text) : val::null();
}

// An object built field by field: js::objekt().pole("a", 1).pole("b", "x").
class objekt {
 public:
  objekt() : v_(val::object()) {}
  template <typename T>
  objekt& pole(const char* meno, const T& hodnota) {
    v_.set(meno, hodnota);
    return *this;
  }
  // val(objekt) would take the builder itself for a value: say hodnota() where a val is built.
  operator val() const { return v_; }
  val hodnota() const { return v_; }

 private:
  val v_;
};

}  // namespace js
