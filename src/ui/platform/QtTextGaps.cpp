/*
 * Answers translation lookups from a small fixed table, matching both context and source text
 * exactly. Anything else, including a null context or text, gets an empty string, so Qt asks the
 * next translator.
 */
#include "platform/QtTextGaps.h"

#include <cstring>

namespace {

struct Gap
{
    const char *context;
    const char *source;
    const char *japanese;
};

// The type column of the file dialogs, in the catalogue's own wording
// ("新しいフォルダ").
constexpr Gap Gaps[] = {
    {"QAbstractFileIconProvider", "Folder", "フォルダ"},
    {"QAbstractFileIconProvider", "Drive", "ドライブ"},
    {"QAbstractFileIconProvider", "Shortcut", "ショートカット"},
    {"QAbstractFileIconProvider", "Unknown", "不明"},
};

} // namespace

QString QtTextGaps::translate(const char *context, const char *sourceText, const char *, int) const
{
    if (!context || !sourceText)
        return {};
    for (const Gap &gap : Gaps) {
        if (std::strcmp(context, gap.context) == 0 && std::strcmp(sourceText, gap.source) == 0)
            return QString::fromUtf8(gap.japanese);
    }
    return {};
}
