/*
 * Holds the fixed table of editions and finds a row by code or by executable name. Any unknown
 * code or name falls back to the first row, edition 10. The table is a function-local static built
 * on the first call, so the references that byCode and detect return stay valid for the whole run.
 */
#include "app/Edition.h"

namespace Editions {

QString programTitle()
{
    return QStringLiteral("送り状印刷プログラム-ドレイモ編-");
}

const QList<EditionInfo> &all()
{
    // Edition 60 takes programTitle() as its title and shares edition 40's style file.
    static const QList<EditionInfo> table{
        {10, "tamsel_xe2", "tamsel", "郵便払込票印刷ソフト", "bar2.bmp", "払込取扱票.sle"},
        {20, "orbeni_xe2", "orbeni", "送り状印刷ソフト・オルベニ版", "bar3.bmp", "orbeni.sle"},
        {30, "vindra_xe2", "vindra", "送り状印刷ソフト・ヴィンドラ版", "bar4.bmp", "vindra.sle"},
        {40, "draymo_xe2", "draymo", "送り状印刷ソフト・ドレイモ版", "bar6.bmp", "draymo.sle"},
        {50, "quenlo_xe2", "quenlo", "送り状印刷ソフト・クエンロ版", "bar5.bmp", "quenlo.sle"},
        {60, "ferrowe_xe2", "ferrowe", programTitle(), "bar7.bmp", "draymo.sle"},
    };
    return table;
}

const EditionInfo &byCode(int code)
{
    for (const EditionInfo &edition : all()) {
        if (edition.code == code)
            return edition;
    }
    // front() is the code-10 row, so an unknown code behaves as the payment-slip edition.
    return all().front();
}

const EditionInfo &detect(const QString &fileName)
{
    QString name = fileName;
    // Only a lowercase ".exe" is stripped; "VINDRA_XE2.EXE" matches no row and gives edition 10.
    if (name.endsWith(QStringLiteral(".exe")))
        name.chop(4);
    for (const EditionInfo &edition : all()) {
        if (edition.exeName == name)
            return edition;
    }
    return all().front();
}

} // namespace Editions
