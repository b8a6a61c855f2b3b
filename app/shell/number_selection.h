#pragma once
// Double-clicking a number in an edit box of a part panel selects the whole
// number, sign, decimal separator and exponent included, ready to copy; a
// text that is not a number keeps the usual selection of one word.
class QString;
class QWidget;

namespace shell {

// The property that marks a part panel among an edit box's ancestors.
inline constexpr char kPartPanel[] = "partPanel";
void markPartPanel(QWidget* panel);

// Whether the text reads as one number ("-7,850", "1.2E+07").
bool isNumberText(const QString& text);

// Makes double-clicks select whole numbers in the edit boxes of every
// marked part panel; the first part panel made calls it, later calls change
// nothing.
void selectWholeNumbersOnDoubleClick();

} // namespace shell
