/*
 * Turns the server's JSON into promotions and picks one of them by weight. Check validates one
 * entry at a time, so a bad entry costs only itself and lands in problems, while error is set when
 * there is no usable list at all. The limits matter to the callers: ids and file names become
 * cache paths, and at least one picture and a weight of 1 or more are taken for granted later.
 */
#include "services/ads/house/promotion_list.h"

#include <nlohmann/json.hpp>

namespace ads {
namespace {

// Names become parts of a path, so slashes, a leading dot and ".." are refused along with every
// other character outside the set.
bool SafeName(const std::string& s, size_t max) {
  if (s.empty() || s.size() > max || s[0] == '.') return false;
  for (const char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return false;
  return s.find("..") == std::string::npos;
}

bool HttpAddress(const std::string& s) { return s.rfind("http://", 0) == 0 || s.rfind("https://", 0) == 0; }

// Returns the problem, or an empty string when the entry is good. On a problem out may be half
// filled, so the caller must drop it.
std::string Check(const nlohmann::json& p, Promotion& out) {
  if (!p.is_object()) return "not an object";
  const auto id = p.find("id");
  if (id == p.end() || !id->is_string() || !SafeName(*id, 48) || id->get<std::string>().find('.') != std::string::npos)
    return "no id of letters and digits";
  out.id = *id;
  if (const auto title = p.find("title"); title != p.end()) {
    if (!title->is_string()) return out.id + ": the title is not text";
    out.title = *title;
  }
  const auto link = p.find("link");
  if (link == p.end() || !link->is_string() || !HttpAddress(*link)) return out.id + ": no http(s) link";
  out.link = *link;
  const auto weight = p.find("weight");
  // 2.5, 2.0 and "3" as text are all refused, since only JSON integers pass.
  if (weight == p.end() || !weight->is_number_integer() || *weight < 1 || *weight > 1000000)
    return out.id + ": the weight is not a whole number from 1";
  out.weight = *weight;
  const auto pictures = p.find("pictures");
  if (pictures == p.end() || !pictures->is_array() || pictures->empty() || pictures->size() > 8)
    return out.id + ": pictures must be a list of 1 to 8";
  for (const nlohmann::json& pic : *pictures) {
    if (!pic.is_string()) return out.id + ": a picture is not text";
    const std::string name = pic;
    // Only the part after the last slash is checked, as that becomes the file name. An address
    // ending in "cat.png?v=2" is refused because it does not end in .png.
    const std::string file = HttpAddress(name) ? name.substr(name.rfind('/') + 1) : name;
    const bool kind = file.size() > 4 && (file.ends_with(".svg") || file.ends_with(".png"));
    if (!kind || !SafeName(file, 64)) return out.id + ": picture " + name + " is not an .svg or .png name";
    out.pictures.push_back(name);
  }
  return "";
}

}  // namespace

PromotionList ParsePromotionList(const std::string& text) {
  PromotionList list;
  // The last argument turns exceptions off; bad text gives a discarded value instead.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) return list.error = "not JSON", list;
  const auto items = j.is_object() ? j.find("promotions") : j.end();
  if (!j.is_object() || items == j.end() || !items->is_array()) return list.error = "no list \"promotions\"", list;
  for (const nlohmann::json& item : *items) {
    Promotion p;
    const std::string problem = Check(item, p);
    if (problem.empty()) list.promotions.push_back(std::move(p));
    else list.problems.push_back(problem);
  }
  return list;
}

// Expects roll from 0 up to but not including 1. With weights 1 and 3 the total is 4, and a roll
// of 0.5 gives at = 2: the first entry is passed, at drops to 1, and the second is picked.
const Promotion* PickByWeight(const std::vector<const Promotion*>& ready, double roll) {
  long long total = 0;
  for (const Promotion* p : ready) total += p->weight;
  if (total == 0) return nullptr;
  long long at = static_cast<long long>(roll * static_cast<double>(total));
  for (const Promotion* p : ready) {
    if (at < p->weight) return p;
    at -= p->weight;
  }
  // Reached only if roll is 1 or more.
  return ready.back();
}

}  // namespace ads
