// localStorage through small JavaScript functions. Every access may throw in a browser
// (storage switched off, quota full); the functions catch and answer calmly.
#include "web/local_storage.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace tapgrid {

namespace {

// A malloc'd UTF-8 copy of the stored text and its length in bytes (a NUL inside is kept),
// or null when there is none.
EM_JS(char*, js_storage_read, (const char* key, int* length), {
  try {
    const text = window.localStorage.getItem(UTF8ToString(key));
    if (text == = null) return 0;
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    HEAP32[length >> 2] = stringToUTF8(text, copy, size);
    return copy;
  } catch (error) {
    console.warn("tapgrid: cannot read the saved settings: " + error);
    return 0;
  }
});

EM_JS(int, js_storage_write, (const char* key, const char* text), {
  try {
    window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
    return 1;
  } catch (error) {
    return 0;
  }
});

EM_JS(void, js_storage_remove, (const char* key), {
  try {
    window.localStorage.removeItem(UTF8ToString(key));
  } catch (error) {
  }
});

EM_JS(int, js_storage_copy, (const char* from, const char* to), {
  try {
    const text = window.localStorage.getItem(UTF8ToString(from));
    if (text == = null) return 0;
    window.localStorage.setItem(UTF8ToString(to), text);
    return 1;
  } catch (error) {
    return 0;
  }
});

struct FreeDeleter {
  void operator()(char* text) const { std::free(text); }
};

}  // namespace

std::optional<std::string> LocalStorage::read(const std::string& key) {
  int length = 0;
  const std::unique_ptr<char, FreeDeleter> text(js_storage_read(key.c_str(), &length));
  if (!text) return std::nullopt;
  return std::string(text.get(), static_cast<std::size_t>(length));
}

bool LocalStorage::write(const std::string& key, const std::string& text) {
  return js_storage_write(key.c_str(), text.c_str()) != 0;
}

void LocalStorage::remove(const std::string& key) {
  js_storage_remove(key.c_str());
}

bool LocalStorage::copy(const std::string& from, const std::string& to) {
  return js_storage_copy(from.c_str(), to.c_str()) != 0;
}

}  // namespace tapgrid
