/*
 * Test helper that builds a Session for one edition, with folders inside a temporary directory and
 * an empty members database, and inserts history rows into its sender table. Member order matters:
 * root is declared before session, so its path exists when makeFolders runs in the initialiser
 * list, and dialogs is declared before session so it can be handed in. add() writes one Row and
 * fills address2, address3 and itemname2 with fixed values; addSample() inserts seven fixed rows.
 */
#pragma once

#include "app/ScriptedDialogs.h"
#include "app/Session.h"
#include "store/DatabaseSchema.h"
#include "store/SQLiteDatabase.h"

#include <QDir>
#include <QTemporaryDir>

// A members file of the given edition's session, and a way to add history rows.
class HistoryDesk
{
public:
    // Fields follow the order of the initialisers in addSample. The last three default to empty,
    // so shorter initialisers can leave them out; in the first sample, "", "" and "1000001" are
    // uriage, daibiki and zipcode.
    struct Row
    {
        int kind;
        QString senderdate;
        QString namae1;
        QString address1;
        QString tel;
        QString arrivedate;
        QString number;
        QString itemname1;
        QString userid;
        QString uriage = {};
        QString daibiki = {};
        QString zipcode = {};
    };

    explicit HistoryDesk(int edition)
        : session(Editions::byCode(edition), makeFolders(root.path()), dialogs)
    {
        // The database folder must exist before createMembersDb makes the file inside it.
        QDir().mkpath(session.folders().database);
        createMembersDb(session.folders().membersDbPath());
    }

    void add(const Row &row)
    {
        // Each call opens its own connection on the members file and binds every value as a
        // parameter, so quotes such as the one in O'Hara go in unchanged.
        SQLiteDatabase(session.folders().membersDbPath())
            .execSQL(
                QStringLiteral("INSERT INTO sender(kind,senderdate,namae1,address1,address2,"
                               "address3,tel,arrivedate,number,itemname1,itemname2,userid,"
                               "uriage,daibiki,zipcode) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                {QString::number(row.kind), row.senderdate, row.namae1, row.address1,
                 QStringLiteral("二丁目"), QStringLiteral("三号"), row.tel, row.arrivedate,
                 row.number, row.itemname1, QStringLiteral("箱"), row.userid, row.uriage,
                 row.daibiki, row.zipcode});
    }

    // Four labels of edition 20 (IDs 1 to 4) whose every grid column sorts them
    // in a different order, then two of edition 30 and one of edition 10.
    void addSample()
    {
        add({20, "2024-05-01", "井上", "京都府", "03-1234-5678", "/3/15", "B-1", "りんご", "7", "",
             "", "1000001"});
        add({20, "2024-05-03", "阿部", "大阪府", "06--1111", "//", "A-9", "みかん", "12"});
        add({20, "2024-05-04", "O'Hara", "北海道", "011-222-3333", "/12/1", "C-2", "100%果汁",
             "3"});
        add({20, "2024-05-02", "宇野", "東京都", "075-000-1111", "/1/5", "D-0", "50_50セット", ""});
        add({30, "2024-06-01", "井田", "福岡県", "092-1-1", "", "E-1", "本", "8", "", "0"});
        add({30, "2024-06-02", "井川", "沖縄県", "098-1-1", "", "E-2", "酒", "9", "", "5000"});
        // A row of edition 10 with empty number and userid; its uriage is "0".
        add({10, "2024-06-03", "金子", "千葉県", "043-1-1", "", "", "会費", "", "0"});
    }

    QTemporaryDir root;
    ScriptedDialogs dialogs;
    Session session;

private:
    // The work and database folders are subfolders of the temporary root, so everything a test
    // writes disappears with it.
    static AppFolders makeFolders(const QString &root)
    {
        AppFolders folders;
        folders.work = root + QStringLiteral("/work");
        folders.database = root + QStringLiteral("/database");
        return folders;
    }
};
