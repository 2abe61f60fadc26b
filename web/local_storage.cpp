// localStorage through the page bridge, which catches what the browser throws.
#include "web/local_storage.h"

#include <cstdlib>
#include <memory>

#include "web/page_bridge.h"

namespace tapgrid {

namespace {

// Passes storage calls to the page and turns its integer answers into booleans; the text a read
// hands back is malloc'd, so it is released with free and not delete.
struct FreeDeleter {
  void operator()(char* text) const { std::free(text); }
};

}  // namespace

StoredText LocalStorage::read(const std::string& key) {
  int length = 0;
  const std::unique_ptr<char, FreeDeleter> text(js_storage_read(key.c_str(), &length));
  if (!text) return StoredText{std::nullopt, length < 0};
  // Built from the reported length and not by searching for the end; the string is copied before
  // the pointer frees the buffer on return.
  return StoredText{std::string(text.get(), static_cast<std::size_t>(length)), false};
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
