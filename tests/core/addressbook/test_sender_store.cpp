/*
 * Tests SenderStore against an address database that each test creates in its own temporary
 * folder. ScriptedDialogs records every dialog the store shows and hands back queued answers to
 * its questions, so tests can check both the stored rows and the messages. The cases cover the
 * seeded rows, an insert and update round trip, a load of an unknown ID, an update that fails, the
 * per-field length limits, and removal with its confirmation and last-row guard. All members are
 * built before SetUp runs, so mStore holds the path before createAddressDb makes the file.
 */
#include "addressbook/SenderStore.h"
#include "app/ScriptedDialogs.h"
#include "store/DatabaseSchema.h"
#include "store/SQLiteDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class SenderStoreTest : public ::testing::Test
{
protected:
    // Runs after mStore has been constructed, so every test starts from the freshly seeded
    // database file at the same path.
    void SetUp() override { createAddressDb(path()); }
    QString path() const { return mDir.filePath(QStringLiteral("addressXe2.db3")); }
    // Formats each entry as "id name", for example "1 会社名1", so whole lists compare as one
    // QStringList in a single assertion.
    QStringList listed() const
    {
        QStringList rows;
        for (const SenderStore::Entry &entry : mStore.list()) {
            rows.append(entry.id + u' ' + entry.name);
        }
        return rows;
    }

    QTemporaryDir mDir;
    ScriptedDialogs mDialogs;
    // Declared after mDir and mDialogs because its initializer calls path(), which reads mDir, and
    // it takes mDialogs. Moving it above them would hand it members that are not yet constructed.
    SenderStore mStore{mDialogs, path()};
};

// The values include apostrophes and a semicolon, so the round trip proves that these characters
// come back exactly as stored. The three account parts fill account[0] to account[2].
Sender sample()
{
    Sender sender;
    sender.name = QStringLiteral("O'Hara商店");
    sender.zipCode = QStringLiteral("1000005");
    sender.area = QStringLiteral("東京都");
    sender.city = QStringLiteral("千代田区");
    sender.location = QStringLiteral("丸の内'1-1");
    sender.building = QStringLiteral("ビル;3F");
    sender.tel = QStringLiteral("03-1234-5678");
    sender.account[0] = QStringLiteral("00120");
    sender.account[1] = QStringLiteral("3");
    sender.account[2] = QStringLiteral("45678");
    return sender;
}

// A new database holds four seed senders with IDs 1 to 4, listed in that order.
TEST_F(SenderStoreTest, ListsTheSeedSendersInTableOrder)
{
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("1 会社名1"), QStringLiteral("2 会社名2"),
                                     QStringLiteral("3 会社名3"), QStringLiteral("4 会社名4")}));
}

TEST_F(SenderStoreTest, InsertAndUpdateStoreEveryValueAsTyped)
{
    Sender added = sample();
    // A successful insert shows no dialog. The new row gets ID 5, after the four seeds, so the
    // loaded value equals the input once its id is set to "5".
    ASSERT_TRUE(mStore.insert(added));
    EXPECT_TRUE(mDialogs.shown().isEmpty());
    added.id = QStringLiteral("5");
    EXPECT_EQ(mStore.load(QStringLiteral("5")), added);

    // The update keeps a name with an apostrophe, a tel of "--" and a cleared account part. It
    // shows exactly one dialog, the success text under the heading 確認, and sender 1 keeps its seed
    // name.
    Sender changed = added;
    changed.name = QStringLiteral("丸の内'商会");
    changed.tel = QStringLiteral("--");
    changed.account[2].clear();
    ASSERT_TRUE(mStore.update(changed));
    EXPECT_EQ(mStore.load(QStringLiteral("5")), changed);
    EXPECT_EQ(mDialogs.shownTexts(), QStringList{QStringLiteral("正常に更新しました")});
    EXPECT_EQ(mDialogs.shown().first().heading, QStringLiteral("確認"));
    EXPECT_EQ(mStore.load(QStringLiteral("1"))->name, QStringLiteral("会社名1"));
}

TEST_F(SenderStoreTest, LoadOfAMissingSenderGivesNothing)
{
    // An unknown ID gives an empty optional rather than a default Sender.
    EXPECT_FALSE(mStore.load(QStringLiteral("99")).has_value());
}

TEST_F(SenderStoreTest, FailedUpdateShowsErrorThenTheNotice)
{
    QTemporaryDir other;
    const QString empty = other.filePath(QStringLiteral("empty.db3"));
    // The file holds only an unrelated table, so the update fails. The store then shows an "ERROR"
    // dialog first and the failure notice second.
    SQLiteDatabase(empty).execSQL(QStringLiteral("CREATE TABLE unrelated(x)"));
    SenderStore store(mDialogs, empty);
    Sender sender = sample();
    sender.id = QStringLiteral("1");
    EXPECT_FALSE(store.update(sender));
    EXPECT_EQ(mDialogs.shownTexts(),
              (QStringList{QStringLiteral("ERROR"), QStringLiteral("登録に失敗しました")}));
}

TEST(SenderLength, FirstTooLongTextStopsTheSave)
{
    // lengthProblem accepts 60 characters in each checked field and rejects 61. The message names
    // the field and repeats the offending text after CRLF. tel is not checked, so 61 characters
    // there give an empty result.
    const QString sixty(60, u'あ');
    const QString sixtyOne(61, u'あ');
    // Sixty characters outside the basic plane still count as sixty.
    QString wide;
    for (int i = 0; i < 60; ++i) {
        // Each of these characters is a surrogate pair, so wide.size() is 120 while it holds 60
        // characters; the empty expected problem shows the length counts characters, not UTF-16
        // units.
        wide += QString::fromUcs4(U"𠮷", 1);
    }
    struct Case
    {
        QString Sender::*field;
        QString text;
        QString problem;
    };
    const Case cases[] = {
        {&Sender::name, sixty, {}},
        {&Sender::name, wide, {}},
        {&Sender::name, sixtyOne,
         QStringLiteral("[保存できませんでした]名前が長すぎます。\r\n") + sixtyOne},
        {&Sender::city, sixtyOne,
         QStringLiteral("[保存できませんでした]市区が長すぎます。\r\n") + sixtyOne},
        {&Sender::location, sixtyOne,
         QStringLiteral("[保存できませんでした]番地が長すぎます。\r\n") + sixtyOne},
        {&Sender::building, sixtyOne,
         QStringLiteral("[保存できませんでした]建物が長すぎます。\r\n") + sixtyOne},
        {&Sender::tel, sixtyOne, {}},
    };
    for (const Case &c : cases) {
        Sender sender;
        // The pointer to member sets just one field per case and leaves the others empty.
        sender.*c.field = c.text;
        EXPECT_EQ(SenderStore::lengthProblem(sender), c.problem) << c.text.size();
    }

    // Both city (61 characters) and building are too long here, and the message is about city, so
    // city is checked before building.
    Sender both;
    both.building = sixtyOne;
    both.city = QStringLiteral("長") + sixty;
    EXPECT_TRUE(SenderStore::lengthProblem(both).startsWith(
        QStringLiteral("[保存できませんでした]市区が長すぎます。")));
}

TEST_F(SenderStoreTest, RemoveAsksAndKeepsTheLastSender)
{
    // A declined confirmation leaves all four senders in place.
    mDialogs.queueAnswer(false);
    mStore.remove(QStringLiteral("2"), QStringLiteral("ご依頼主"));
    EXPECT_EQ(listed().size(), 4);

    mDialogs.queueAnswer(true);
    mStore.remove(QStringLiteral("2"), QStringLiteral("ご依頼主"));
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("1 会社名1"), QStringLiteral("3 会社名3"),
                                     QStringLiteral("4 会社名4")}));
    EXPECT_EQ(mDialogs.shown().last().text, QStringLiteral("削除してもよろしいですか？"));

    // Removes IDs 1 and 3 with confirmation, so only ID 4 remains.
    for (const char *id : {"1", "3"}) {
        mDialogs.queueAnswer(true);
        mStore.remove(QString::fromLatin1(id), QStringLiteral("ご依頼主"));
    }
    mDialogs.clearShown();
    // With a single sender left, no question is asked. One plain message names the label passed in
    // (荷送人 here), and the row stays.
    mStore.remove(QStringLiteral("4"), QStringLiteral("荷送人"));
    EXPECT_EQ(listed(), QStringList{QStringLiteral("4 会社名4")});
    ASSERT_EQ(mDialogs.shown().size(), 1);
    EXPECT_EQ(mDialogs.shown().first().kind, QStringLiteral("message"));
    EXPECT_EQ(mDialogs.shown().first().text, QStringLiteral("荷送人は1つ以上は残してください。"));

    // IDs are never reused after a deletion.
    ASSERT_TRUE(mStore.insert(sample()));
    // The new row gets ID 5 even though IDs 1 to 3 are free again.
    EXPECT_EQ(listed().last(), QStringLiteral("5 O'Hara商店"));
}

} // namespace
