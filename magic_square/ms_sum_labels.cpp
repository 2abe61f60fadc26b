// The running sums' labels at the board's edge.
#include "magic_square/ms_sum_labels.h"

#include "platform/visuals.h"

namespace tapgrid::magic_square {

namespace {

// The sum ends a little right of its slot's centre, and the tick follows it there: a sum
// of any length and its tick never overlap, whatever the font measures.
constexpr float kMarkOffset = 0.18f;
constexpr float kMarkWidth = 0.36f;
constexpr float kTextShare = 0.68f;  // of kSumRowHeight
constexpr float kMarkShare = 0.62f;

float unscaled(float value, float by) {
  return by == 0.0f ? 0.0f : value / by;
}

}  // namespace

void SumLabels::build(Scene& scene, GameObject& board, const SumPlacement& where,
                      const SumLooks& looks) {
  clear(scene);
  looks_ = looks;
  const Vec3 scale = where.boardScale;
  const float right = where.frame.x + where.frame.width * 0.5f;
  const float top = where.frame.y + where.frame.height * 0.5f;
  const float bottom = where.frame.y - where.frame.height * 0.5f;
  const float columnX = right + unscaled(kSumColumnWidth * 0.5f, scale.x);
  const float belowY = bottom - unscaled(kSumRowHeight * 0.5f, scale.y);
  const float aboveY = top + unscaled(kSumRowHeight * 0.5f, scale.y);
  const float cellWidth = where.cells.cellWidth * scale.x;
  for (std::size_t r = 0; r < where.cells.rowCentres.size(); ++r) {
    rows_.push_back(add(scene, board, "Sum_Row_" + std::to_string(r), where, columnX,
                        where.cells.rowCentres[r], kSumColumnWidth));
  }
  for (std::size_t c = 0; c < where.cells.columnCentres.size(); ++c) {
    columns_.push_back(add(scene, board, "Sum_Col_" + std::to_string(c), where,
                           where.cells.columnCentres[c], belowY, cellWidth));
  }
  diagonals_.push_back(add(scene, board, "Sum_Diag_0", where, columnX, belowY, kSumColumnWidth));
  diagonals_.push_back(add(scene, board, "Sum_Diag_1", where, columnX, aboveY, kSumColumnWidth));
}

void SumLabels::clear(Scene& scene) {
  for (auto* labels : {&rows_, &columns_, &diagonals_}) {
    for (const Label& label : *labels) scene.destroy(*label.number);
    labels->clear();
  }
}

// A slot centred at (x, y) in the board's space, `width` scene units wide.
SumLabels::Label SumLabels::add(Scene& scene, GameObject& board, const std::string& name,
                                const SumPlacement& where, float x, float y, float width) const {
  const Vec3 scale = where.boardScale;
  const float numberWidth = width * 0.5f + kMarkOffset;
  const float numberX = x + unscaled(numberWidth * 0.5f - width * 0.5f, scale.x);
  GameObject& number = scene.createObject(name, &board);
  number.setLocalPosition({numberX, y, where.frame.z});
  number.setLocalScale({unscaled(numberWidth, scale.x), unscaled(kSumRowHeight, scale.y), 1.0f});
  auto& text = number.addComponent<TextLabel>(
      "", textStyle(kTextShare, looks_.incomplete, TextAlign::Right));

  // In the number's own space: one unit is its width and its height.
  GameObject& mark = scene.createObject(name + "_Mark", &number);
  const float markShare = kMarkWidth / numberWidth;
  mark.setLocalPosition({0.5f + markShare * 0.5f, 0.0f, 0.0f});
  mark.setLocalScale({markShare, 1.0f, 1.0f});
  mark.addComponent<TextLabel>("\u2713",
                               textStyle(kMarkShare, looks_.magic, TextAlign::Left, true));
  mark.setActive(false);
  return {&number, &text, &mark};
}

void SumLabels::show(const LineSums& sums) const {
  for (std::size_t r = 0; r < rows_.size() && r < sums.rows.size(); ++r)
    show(rows_[r], sums.rows[r]);
  for (std::size_t c = 0; c < columns_.size() && c < sums.columns.size(); ++c) {
    show(columns_[c], sums.columns[c]);
  }
  for (std::size_t d = 0; d < diagonals_.size(); ++d) show(diagonals_[d], sums.diagonals[d]);
}

// Every move rewrites every line, so only what changed is set.
void SumLabels::show(const Label& label, const LineSum& line) const {
  TextStyle style = label.text->style();
  const Rgb ink = line.state == LineState::magic    ? looks_.magic
                  : line.state == LineState::missed ? looks_.missed
                                                    : looks_.incomplete;
  const bool bold = line.state != LineState::incomplete;
  if (style.color != ink || style.bold != bold) {
    style.color = ink;
    style.bold = bold;
    label.text->setStyle(style);
  }
  label.text->setText(sumText(line));
  label.mark->setActive(line.state == LineState::magic);
}

}  // namespace tapgrid::magic_square
