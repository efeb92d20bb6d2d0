#pragma once

#include "widgets/NumberFormat.h"
#include "widgets/NumberInputFilter.h"
#include "widgets/NumberLimits.h"
#include "widgets/NumberValidator.h"

#include <QClipboard>
#include <QLineEdit>

// A one-line edit that holds a number, decimal or hexadecimal. It takes only
// the keys and pasted characters that make a number, keeps `value` in step with
// the text, formats the text when the value is set and when the field is left,
// clamps to optional bounds and steps with the Up and Down keys.
class NumberEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue)
    Q_PROPERTY(bool allowKeys READ allowKeys WRITE setAllowKeys)
    Q_PROPERTY(bool autoSelect READ autoSelect WRITE setAutoSelect)
    Q_PROPERTY(bool comma READ comma WRITE setComma)
    Q_PROPERTY(int figure READ figure WRITE setFigure)
    Q_PROPERTY(bool fixed READ fixed WRITE setFixed)
    Q_PROPERTY(double increment READ increment WRITE setIncrement)
    Q_PROPERTY(bool limit READ limit WRITE setLimit)
    Q_PROPERTY(NumberKinds::LimitOptions limitOptions READ limitOptions WRITE setLimitOptions)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maxIntLength READ maxIntLength WRITE setMaxIntLength)
    Q_PROPERTY(NumberKinds::RoundMode roundMode READ roundMode WRITE setRoundMode)
    Q_PROPERTY(NumberKinds::NumberType numberType READ numberType WRITE setNumberType)
    Q_PROPERTY(bool validMinus READ validMinus WRITE setValidMinus)
    Q_PROPERTY(bool wrap READ wrap WRITE setWrap)
    Q_PROPERTY(bool zeroVisible READ zeroVisible WRITE setZeroVisible)
    Q_PROPERTY(qint64 asInt64 READ asInt64 WRITE setAsInt64)
    Q_PROPERTY(int asInteger READ asInteger WRITE setAsInteger)
    Q_PROPERTY(int intValue READ intValue)
    Q_PROPERTY(QString asText READ asText)
    Q_PROPERTY(QString formattedText READ formattedText)

public:
    // Starts right-aligned with the text "0", without the input method, with the
    // separators of the default locale.
    explicit NumberEdit(QWidget *parent = nullptr);

    double value() const { return mValue; }
    // Clamps, then shows the formatted text; the value becomes that of the text,
    // so rounding to `figure` decimals changes it too.
    void setValue(double value);

    bool allowKeys() const { return mAllowKeys; }
    void setAllowKeys(bool on) { mAllowKeys = on; }
    // Whether entering the field from the keyboard selects the whole text.
    bool autoSelect() const { return mAutoSelect; }
    void setAutoSelect(bool on) { mAutoSelect = on; }
    bool comma() const { return mFormat.comma; }
    void setComma(bool on);
    int figure() const { return mFormat.figure; }
    void setFigure(int figure);
    bool fixed() const { return mFormat.fixed; }
    void setFixed(bool on);
    double increment() const { return mIncrement; }
    void setIncrement(double step) { mIncrement = step; }
    bool limit() const { return mLimits.limit; }
    void setLimit(bool on);
    LimitOptions limitOptions() const { return mLimits.options; }
    void setLimitOptions(LimitOptions options);
    double maximum() const { return mLimits.maximum; }
    void setMaximum(double maximum);
    double minimum() const { return mLimits.minimum; }
    void setMinimum(double minimum);
    // Most digits typing may put before the decimal point; 0 = any.
    int maxIntLength() const { return mMaxIntLength; }
    void setMaxIntLength(int length) { mMaxIntLength = length; }
    RoundMode roundMode() const { return mFormat.roundMode; }
    void setRoundMode(RoundMode mode) { mFormat.roundMode = mode; }
    NumberType numberType() const { return mFormat.type; }
    void setNumberType(NumberType type);
    bool validMinus() const { return mFormat.validMinus; }
    void setValidMinus(bool on) { mFormat.validMinus = on; }
    bool wrap() const { return mWrap; }
    void setWrap(bool on) { mWrap = on; }
    bool zeroVisible() const { return mFormat.zeroVisible; }
    void setZeroVisible(bool on) { mFormat.zeroVisible = on; }

    // The value rounded with `roundMode` to no decimals, saturated to the range.
    qint64 asInt64() const;
    void setAsInt64(qint64 value) { setValue(double(value)); }
    int asInteger() const;
    void setAsInteger(int value) { setValue(value); }
    int intValue() const { return asInteger(); }
    // Decimal type: the value in plain digits; hexadecimal type: as shown.
    QString asText() const;
    QString formattedText() const;

    // One step up or down, as the arrow keys take it when `allowKeys` is set
    // (increment, limits, wrap and `arrowKeyChange`); the up-down buttons
    // beside a field step it this way whether or not its keys do.
    void step(ArrowDirection direction);

signals:
    // After each accepted change of the text, unless it became empty or a lone sign.
    void change();
    // Before an arrow-key step is applied; a directly connected receiver may
    // change `newValue`.
    void arrowKeyChange(NumberKinds::ArrowDirection direction, double &newValue);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void onTextChanged(const QString &text);
    void showText(const QString &text);
    void reformat() { setValue(mValue); }
    void skipGroupSeparator(int key);
    void pasteFrom(QClipboard::Mode mode);
    NumberInputFilter::Field field() const;
    void applyField(const NumberInputFilter::Field &field);

    NumberFormat mFormat;
    NumberLimits mLimits;
    NumberValidator mValidator{mFormat};
    double mValue = 0;
    double mIncrement = 1;
    int mMaxIntLength = 0;
    bool mAllowKeys = false;
    bool mAutoSelect = true;
    bool mWrap = false;
    bool mTyped = false;     // the user changed the text since entering the field
    bool mRewriting = false; // the field is showing a text it formatted itself
};
