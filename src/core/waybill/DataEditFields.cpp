/*
 * Maps the data edit dialog's texts to and from the waybill lines numbered by SingleDataLine. The
 * postal code, telephone and date lines are split into their parts when read and joined again when
 * written.
 */
#include "waybill/DataEditFields.h"

#include "text/FieldList.h"
#include "waybill/SingleDataLine.h"

namespace L = SingleDataLine;

int DataEditFields::amountLine(int edition)
{
    return edition == 10 ? L::Uriage : L::Daibiki;
}

DataEditFields DataEditFields::fromLines(const QStringList &lines, int edition)
{
    DataEditFields f;
    const QString zip = lines.value(L::Zip);
    f.namae = lines.value(L::Name);
    f.yubin1 = zip.left(3);
    // Characters 4 to 7; a code shorter than seven characters gives a shorter or empty second
    // part.
    f.yubin2 = zip.mid(3, 4);
    f.address1 = lines.value(L::Address1);
    f.address2 = lines.value(L::Address2);
    f.address3 = lines.value(L::Address3);
    for (int part = 0; part < 3; ++part)
        f.tel[part] = dashField(lines.value(L::Tel), part + 1);
    for (int i = 0; i < 5; ++i)
        f.goods[i] = lines.value(L::ItemName1 + i);
    f.kingaku = lines.value(amountLine(edition));
    const QString date = lines.value(L::ArriveDate);
    f.year = slashField(date, 1);
    f.month = slashField(date, 2);
    f.day = slashField(date, 3);
    f.num = lines.value(L::Num);
    f.value = lines.value(L::Hoken);
    return f;
}

void DataEditFields::storeInto(QStringList &lines, int edition) const
{
    // Padding first keeps the indexed writes below in range; a longer list keeps its extra lines.
    if (lines.size() < L::LineCount)
        lines.resize(L::LineCount);
    lines[L::Zip] = yubin1 + yubin2;
    lines[L::Address1] = address1;
    lines[L::Address2] = address2;
    lines[L::Address3] = address3;
    lines[L::Name] = namae;
    // The dashes are written even when the parts are empty, giving "--" for no telephone; the date
    // below likewise gives "//".
    lines[L::Tel] = tel[0] + u'-' + tel[1] + u'-' + tel[2];
    lines[amountLine(edition)] = kingaku;
    for (int i = 0; i < 5; ++i)
        lines[L::ItemName1 + i] = goods[i];
    lines[L::ArriveDate] = year + u'/' + month + u'/' + day;
    lines[L::TimeSelect] = timeSlot;
    lines[L::Num] = num;
    lines[L::Hoken] = value;
}
