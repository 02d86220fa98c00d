#pragma once
// Every file record lists its fields once, in file order and with their offsets, in a
// visitFields() overload. The byte reader and writer, the table compiler, the JSON dump and the
// compile-time layout check all walk that one list, so a field can never be read at one offset
// and written at another.
//
// A visitor V offers:
//   uint32_t base;                                          offset of the record being visited
//   void scalar(const char* name, uint32_t offset, uint8_t& | int8_t& | int32_t&);
//   void text(const char* name, uint32_t offset, uint32_t width, std::string&);
//   void unused(uint32_t offset, uint32_t width);          filler and reserved bytes
//   void beginList(const char* name, size_t count, const TListForm&);  void endList();
//   void beginRecord(const char* name);                     void endRecord();
// Inside a list, element names are nullptr.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

// How a list of numbers is written in a table source: trailing `pad` values may be left out,
// and an optional list may be left out altogether (every element is then `pad`).
struct TListForm {
  int32_t pad = 0;
  bool trim = false;
  bool optional = false;
};

template <class T>
struct TIsStdArray : std::false_type {};
template <class T, size_t N>
struct TIsStdArray<std::array<T, N>> : std::true_type {};

// Bytes an element takes in a file: records say so themselves (R::kSize).
template <class T>
constexpr uint32_t fileSizeOf() {
  if constexpr (std::is_same_v<T, uint8_t> || std::is_same_v<T, int8_t>) {
    return 1;
  } else if constexpr (std::is_same_v<T, int32_t>) {
    return 4;
  } else if constexpr (TIsStdArray<T>::value) {
    return static_cast<uint32_t>(std::tuple_size_v<T>) * fileSizeOf<typename T::value_type>();
  } else {
    return T::kSize;
  }
}

template <class V, class R>
constexpr void visitRecord(V& v, const char* name, uint32_t offset, R& record);

template <class V, class T>
constexpr void visitElement(V& v, const char* name, uint32_t offset, T& x);

template <class V, class T, size_t N>
constexpr void visitList(V& v, const char* name, uint32_t offset, std::array<T, N>& list,
                         TListForm form = {}) {
  v.beginList(name, N, form);
  constexpr uint32_t stride = fileSizeOf<T>();
  for (size_t i = 0; i < N; ++i)
    visitElement(v, nullptr, offset + static_cast<uint32_t>(i) * stride, list[i]);
  v.endList();
}

template <class V, class T>
constexpr void visitElement(V& v, const char* name, uint32_t offset, T& x) {
  if constexpr (std::is_same_v<T, uint8_t> || std::is_same_v<T, int8_t> ||
                std::is_same_v<T, int32_t>) {
    v.scalar(name, offset, x);
  } else if constexpr (TIsStdArray<T>::value) {
    visitList(v, name, offset, x);
  } else {
    visitRecord(v, name, offset, x);
  }
}

template <class V, class R>
constexpr void visitRecord(V& v, const char* name, uint32_t offset, R& record) {
  v.beginRecord(name);
  v.base += offset;
  visitFields(record, v);
  v.base -= offset;
  v.endRecord();
}

// A visitor that passes over texts, filler, lists and records: derive from it and give the
// scalar overloads that matter.
struct TScalarVisitor {
  uint32_t base = 0;
  void text(const char*, uint32_t, uint32_t, std::string&) {}
  void unused(uint32_t, uint32_t) {}
  void beginList(const char*, size_t, const TListForm&) {}
  void endList() {}
  void beginRecord(const char*) {}
  void endRecord() {}
};

// Compile-time proof that a record's fields cover its bytes exactly once.
template <uint32_t N>
struct TLayoutCheck {
  uint32_t base = 0;
  std::array<uint8_t, N> covered{};
  bool overlap = false;
  bool outside = false;

  constexpr void mark(uint32_t offset, uint32_t width) {
    for (uint32_t i = 0; i < width; ++i) {
      const uint32_t p = base + offset + i;
      if (p >= N) {
        outside = true;
      } else if (covered[p]) {
        overlap = true;
      } else {
        covered[p] = 1;
      }
    }
  }
  constexpr void scalar(const char*, uint32_t offset, uint8_t&) { mark(offset, 1); }
  constexpr void scalar(const char*, uint32_t offset, int8_t&) { mark(offset, 1); }
  constexpr void scalar(const char*, uint32_t offset, int32_t&) { mark(offset, 4); }
  constexpr void text(const char*, uint32_t offset, uint32_t width, std::string&) {
    mark(offset, width);
  }
  constexpr void unused(uint32_t offset, uint32_t width) { mark(offset, width); }
  constexpr void beginList(const char*, size_t, const TListForm&) {}
  constexpr void endList() {}
  constexpr void beginRecord(const char*) {}
  constexpr void endRecord() {}

  constexpr bool exact() const {
    if (overlap || outside) return false;
    for (uint8_t c : covered)
      if (!c) return false;
    return true;
  }
};

template <class R>
constexpr bool layoutIsExact() {
  R record{};
  TLayoutCheck<R::kSize> check;
  visitFields(record, check);
  return check.exact();
}
