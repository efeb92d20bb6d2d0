/*
 * Tests how StyleDocument opens, saves, creates and rebuilds the style held in
 * Session::styleLines. Each test runs against a temporary install folder and work folder, and
 * scripted dialogs record what would have been shown. The fixture writes the files every test
 * relies on and connects to the replaced signal so tests can count its announcements. Tests that
 * check a failure also check that the style already loaded, its path and its file stay as they
 * were.
 */
#include "app/ScriptedDialogs.h"
#include "app/Session.h"
#include "style/StyleDocument.h"
#include "text/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// ORVANEL_FIXTURES is a string literal pasted in front of each relative path, so both paths point
// into the fixture folder. Ver10 holds a style in the older format that opening upgrades.
const QString Sample = QStringLiteral(ORVANEL_FIXTURES "/style/sample.sle");
const QString Ver10 = QStringLiteral(ORVANEL_FIXTURES "/style/ver10.sle");

// A file that cannot be opened reads as an empty array, so a missing file and a zero-byte file
// compare equal here.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed ASSERT_TRUE in a void helper only returns from this helper; the calling test carries on
// with the file unwritten.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// An install folder with two shipped styles and a work folder that holds a
// user-edited copy of one of them.
class StyleDocumentTest : public ::testing::Test
{
protected:
    // Members are built in declaration order (root, dialogs, folders, session, document), whatever
    // order the list shows. That order lets folders use root.path() and lets session take folders
    // and dialogs.
    StyleDocumentTest()
        : folders(makeFolders(root.path()))
        , session(Editions::byCode(40), folders, dialogs)
        , document(session)
    {
        // QFile::open does not create folders, so both style folders are made before anything is
        // written into them.
        QDir().mkpath(folders.install + QStringLiteral("/style"));
        QDir().mkpath(folders.styleFolder());
        // Only the install folder gets draymo.sle. The work folder gets just an edited
        // d_draymo.sle, which the restore test checks is never overwritten.
        writeBytes(installStyle("draymo.sle"), "header;Ver1.1;0;0;0;0;401;100;\r\nshipped;\r\n");
        writeBytes(installStyle("d_draymo.sle"),
                   "header;Ver1.1;0;0;0;0;401;100;\r\nshipped d;\r\n");
        writeBytes(workStyle("d_draymo.sle"), "header;Ver1.1;0;0;0;0;401;100;\r\nedited d;\r\n");
        QObject::connect(&document, &StyleDocument::replaced,
                         [this](const QString &path) { replaced.append(path); });
    }

    static AppFolders makeFolders(const QString &root)
    {
        AppFolders folders;
        folders.install = root + QStringLiteral("/install");
        folders.work = root + QStringLiteral("/work");
        folders.database = root + QStringLiteral("/database");
        folders.exeBaseName = QStringLiteral("draymo_xe2");
        return folders;
    }

    QString installStyle(const char *name) const
    {
        return folders.install + QStringLiteral("/style/") + QString::fromUtf8(name);
    }
    QString workStyle(const char *name) const
    {
        return folders.styleFolder() + u'/' + QString::fromUtf8(name);
    }
    // The sample style, copied into the work folder and opened.
    QString openSample()
    {
        // Opening a copy keeps saves away from the fixture. QFile::copy refuses to overwrite, so
        // each test should call this at most once.
        const QString path = workStyle("sample.sle");
        QFile::copy(Sample, path);
        EXPECT_TRUE(document.open(path));
        return path;
    }

    // root comes first so its directory exists before makeFolders reads its path, and it is
    // destroyed last.
    QTemporaryDir root;
    ScriptedDialogs dialogs;
    AppFolders folders;
    Session session;
    StyleDocument document;
    QStringList replaced; // the paths StyleDocument::replaced announced
};

TEST_F(StyleDocumentTest, LoadingStopsAtTheFirstEmptyLine)
{
    const QString path = workStyle("gap.sle");
    // The empty third line ends the load: "lost;" never reaches styleLines, and the save writes
    // back only two lines, each ended by CRLF.
    writeBytes(path, "header;Ver1.1;0;0;0;0;401;100;\r\nfirst;\r\n\r\nlost;\r\n");
    ASSERT_TRUE(document.open(path));
    EXPECT_EQ(session.styleLines, (QStringList{QStringLiteral("header;Ver1.1;0;0;0;0;401;100;"),
                                               QStringLiteral("first;")}));
    ASSERT_TRUE(document.save());
    EXPECT_EQ(readBytes(path), "header;Ver1.1;0;0;0;0;401;100;\r\nfirst;\r\n");
}

TEST_F(StyleDocumentTest, MissingOrEmptyFileIsBroughtBackWithoutTouchingEditedStyles)
{
    // The same document is used for both rounds: first the file is missing, then it is zero bytes
    // long. Each time the shipped copy from the install folder is loaded.
    for (const bool zeroBytes : {false, true}) {
        QFile::remove(workStyle("draymo.sle"));
        if (zeroBytes)
            writeBytes(workStyle("draymo.sle"), {});
        ASSERT_TRUE(document.open(workStyle("draymo.sle"))) << zeroBytes;
        EXPECT_EQ(session.styleLines.value(1), QStringLiteral("shipped;")) << zeroBytes;
        EXPECT_EQ(readBytes(workStyle("d_draymo.sle")),
                  "header;Ver1.1;0;0;0;0;401;100;\r\nedited d;\r\n")
            << zeroBytes;
    }
    // Bringing a file back shows no dialog in either round.
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(StyleDocumentTest, FailedOpenKeepsTheLoadedStyleAndItsFile)
{
    const QString good = openSample();
    // The appended line stands for an unsaved edit that each failed open below must keep.
    session.styleLines.append(QStringLiteral("0;0;0;0;header;"));
    const QStringList edited = session.styleLines;
    const QByteArray goodBytes = readBytes(good);

    // Each file fails in its own way: unknown.sle does not exist, noheader.sle starts with an item
    // line, blank.sle starts with an empty line, and cut.sle has a paper-size field with no ";".
    writeBytes(workStyle("noheader.sle"), "0;5;0;0;char;1;1;1;1;0;0;0;0;x;12;;0;0;0;t;0;0;\r\n");
    writeBytes(workStyle("blank.sle"), "\r\nheader;Ver1.1;0;0;0;0;401;100;\r\n");
    writeBytes(workStyle("cut.sle"), "header;Ver1.1;0;0;9");
    replaced.clear();
    for (const char *name : {"unknown.sle", "noheader.sle", "blank.sle", "cut.sle"}) {
        dialogs.clearShown();
        EXPECT_FALSE(document.open(workStyle(name))) << name;
        EXPECT_EQ(session.styleLines, edited) << name;
        EXPECT_EQ(document.path(), good) << name;
        // Paper size 9 comes from the sample's header, so the parsed header is kept along with the
        // lines.
        EXPECT_EQ(document.header().paperSize, 9) << name;
        // Each failed open shows exactly one dialog, and its text starts with the message followed
        // by the failing path.
        ASSERT_EQ(dialogs.shown().size(), 1) << name;
        EXPECT_EQ(dialogs.shown().front().heading, QStringLiteral("確認"));
        EXPECT_TRUE(dialogs.shown().front().text.startsWith(
            QStringLiteral("スタイルファイルを開けませんでした。\n") + workStyle(name)))
            << name;
    }
    EXPECT_EQ(replaced.size(), 0);
    EXPECT_EQ(readBytes(good), goodBytes);

    // What reaches the file at close is the style the user had, with its edits.
    ASSERT_TRUE(document.save());
    EXPECT_EQ(TextFile::readLines(good).lines, edited);
}

TEST_F(StyleDocumentTest, AHeaderAloneIsNeverSavedOverAFile)
{
    const QString path = openSample();
    const QByteArray before = readBytes(path);

    // A header alone is not saved, and neither is an empty list; the file's bytes stay as opened.
    session.styleLines = {session.styleLines.first()};
    EXPECT_FALSE(document.save());
    session.styleLines.clear();
    EXPECT_FALSE(document.save());
    EXPECT_EQ(readBytes(path), before);

    replaced.clear();
    // newStyle sets one default Ver1.1 header, clears the path, emits replaced once and zeroes
    // every header value. Being a header alone, it cannot be saved either.
    document.newStyle();
    EXPECT_EQ(session.styleLines, QStringList{QStringLiteral("header;Ver1.1;0;0;0;0;401;100;")});
    EXPECT_EQ(document.path(), QString());
    EXPECT_EQ(replaced.size(), 1);
    const StyleHeader &header = document.header();
    EXPECT_EQ(std::tuple(header.offsetX, header.offsetY, header.paperSize, header.landscape,
                         header.paperSource),
              std::tuple(Fixed4(), Fixed4(), 0, false, 0));
    EXPECT_FALSE(document.save());
    EXPECT_EQ(readBytes(path), before);
}

TEST_F(StyleDocumentTest, SaveRoundTripKeepsJapaneseTextInCp932)
{
    const QString path = openSample();
    session.styleLines[10].replace(QStringLiteral("東京都～〇髙①"), QStringLiteral("～〇髙①"));
    ASSERT_TRUE(document.save());
    const QByteArray bytes = readBytes(path);
    // When every character fits CP932, the file is written without the UTF-8 byte order mark.
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.contains(QByteArray("\x81\x60\x81\x5A\xFB\xFC\x87\x40", 8)))
        << "～〇髙① in CP932";
    EXPECT_TRUE(bytes.endsWith(";\r\n"));
    const QStringList saved = session.styleLines;
    session.styleLines.clear();
    ASSERT_TRUE(document.open(path));
    EXPECT_EQ(session.styleLines, saved);
}

TEST_F(StyleDocumentTest, TextThatCp932CannotHoldIsKept)
{
    const QString path = openSample();
    // 𠮷 has no CP932 code, so the file gets the UTF-8 byte order mark instead, and reading it back
    // gives the same lines.
    session.styleLines[10].replace(QStringLiteral("東京都～〇髙①"), QStringLiteral("𠮷野家～"));
    const QStringList saved = session.styleLines;
    ASSERT_TRUE(document.save());
    EXPECT_TRUE(readBytes(path).startsWith("\xEF\xBB\xBF"));
    session.styleLines.clear();
    ASSERT_TRUE(document.open(path));
    EXPECT_EQ(session.styleLines, saved);
}

TEST_F(StyleDocumentTest, Ver10StyleIsUpgradedInMemoryOnOpening)
{
    const QString path = workStyle("old.sle");
    QFile::copy(Ver10, path);
    ASSERT_TRUE(document.open(path));
    // After the upgrade the header says Ver1.1, and the text item gains a far corner equal to its
    // anchor, 10;20.
    EXPECT_EQ(session.styleLines.value(0), QStringLiteral("header;Ver1.1;1;2;9;0;401;100;"));
    EXPECT_EQ(session.styleLines.value(2),
              QStringLiteral("0;5;0;0;char;10;20;10;20;0;0;0;0;ＭＳ 明朝;12;;0;0;0;abc;0;0;"));
    EXPECT_EQ(std::tuple(document.header().offsetX, document.header().offsetY),
              std::tuple(Fixed4::fromInt(1), Fixed4::fromInt(2)));
    // The upgrade happens only in memory; the file on disk keeps the fixture's bytes.
    EXPECT_EQ(readBytes(path), readBytes(Ver10));
}

TEST_F(StyleDocumentTest, DateSlotResetSeesTheUpgradedLinesBeforeTheyAreLoaded)
{
    QStringList seen;
    // The reset hook gets the lines after the upgrade (the header already says Ver1.1), and its
    // edits are what gets loaded.
    document.setDateSlotReset([&seen](QStringList &lines) {
        seen = lines;
        lines[1] = QStringLiteral("reset;");
    });
    const QString path = workStyle("old.sle");
    QFile::copy(Ver10, path);
    ASSERT_TRUE(document.open(path));
    EXPECT_EQ(seen.value(0), QStringLiteral("header;Ver1.1;1;2;9;0;401;100;"));
    EXPECT_EQ(session.styleLines.value(1), QStringLiteral("reset;"));

    // A style that then fails to open leaves nothing of the reset behind.
    writeBytes(workStyle("bad.sle"), "header;Ver1.1;0;0;x;\r\nitem;\r\n");
    const QStringList loaded = session.styleLines;
    EXPECT_FALSE(document.open(workStyle("bad.sle")));
    EXPECT_EQ(session.styleLines, loaded);
}

TEST_F(StyleDocumentTest, OpeningWithoutPathAsksForAStyleFile)
{
    replaced.clear();
    // With no path, a file dialog opens on folders.work. No answer is queued, so it counts as
    // cancelled: nothing is loaded and nothing is announced.
    EXPECT_FALSE(document.open());
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown().front().kind, QStringLiteral("open"));
    EXPECT_EQ(dialogs.shown().front().text, folders.work);
    EXPECT_TRUE(session.styleLines.isEmpty());
    EXPECT_EQ(replaced.size(), 0);

    // A name typed without extension is the ".sle" file of that name.
    dialogs.queueAnswer(workStyle("d_draymo"));
    ASSERT_TRUE(document.open());
    EXPECT_EQ(document.path(), workStyle("d_draymo.sle"));
    EXPECT_EQ(session.styleLines.value(1), QStringLiteral("edited d;"));
    ASSERT_EQ(replaced.size(), 1);
    EXPECT_EQ(replaced.front(), workStyle("d_draymo.sle"));
}

TEST_F(StyleDocumentTest, HeaderRebuildWritesTheOffsetsWithTheOpenedPaper)
{
    // With no style loaded, rebuildHeader leaves styleLines empty.
    document.rebuildHeader(QStringLiteral("3"), QStringLiteral("0"), 401, 110);
    EXPECT_TRUE(session.styleLines.isEmpty());

    openSample();
    const QStringList items = session.styleLines.mid(1);
    document.rebuildHeader(QStringLiteral("3"), QStringLiteral("-1"), 401, 110);
    // The rebuilt header says Ver1.2 and carries the given offsets and numbers. Paper size 9,
    // landscape 1 and source 7 are kept from the sample, with fitting 0. Every item line after it
    // is unchanged.
    EXPECT_EQ(session.styleLines.first(), QStringLiteral("header;Ver1.2;3;-1;9;1;401;110;7;0;;"));
    EXPECT_EQ(session.styleLines.mid(1), items);
}

TEST_F(StyleDocumentTest, AFileThatCannotBeWrittenIsReported)
{
    const QString folder = folders.work + QStringLiteral("/gone");
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/s.sle");
    QFile::copy(Sample, path);
    ASSERT_TRUE(document.open(path));
    // Removing the folder after opening makes the next save fail. That failure must show one
    // dialog with the save message and the path.
    QDir(folder).removeRecursively();

    EXPECT_FALSE(document.save());
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown().front().text,
              QStringLiteral("スタイルファイルを保存できませんでした。\n") + path);
}

} // namespace
