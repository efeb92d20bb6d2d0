/*
 * Holds the CREATE TABLE statements of the two stores and creates whichever tables a store lacks.
 * createAddressDb and createMembersDb open the store and walk addressTables or membersTables in
 * list order. Each missing table is created through createTable, and the transaction is committed
 * once at the end. A company table made by that run also receives four sample rows. Both lists are
 * static, built on first use, and pair a table name with its statement.
 */
#include "store/DatabaseSchema.h"

#include "store/Store.h"
#include "store/StoreTransaction.h"

#include <QStringList>

namespace {

// The texts are kept character for character (tabs and the double space in
// "companyid  integer" included), as files made earlier hold them in sqlite_master.
const char16_t AddressTable[] =
    u"CREATE TABLE address(ID INTEGER PRIMARY KEY AUTOINCREMENT,KIND INTEGER,"
    u"NAMAE1 VARCHAR (40),furigana1 varchar(40),namae2 varchar(40),furigana2 varchar(40),"
    u"birth date,zipcode varchar(7),area varchar(20),city varchar(60),location varchar(60),"
    u"building varchar(60),tel varchar(15),fax varchar(15),keitai varchar(15),"
    u"email varchar(60),imail varchar(60),url varchar(60),works varchar(40),"
    u"schoo varchar(40),keisho varchar(10),sex integer,club varchar(40),class varchar(20),"
    u"admission date,lastuse date,userid varchar(10),passwd varchar(12),companyid  integer,"
    u"tagchr1 varchar(30),tagchr2 varchar(30),tagchr3 varchar(60),tagchr4 varchar(60),"
    u"tagint1 integer,tagint2 integer,tagint3 integer,tagint4 integer,point1 integer,"
    u"point2 integer,notes varchar(200))";

const char16_t CompanyTable[] =
    u"CREATE TABLE company(ID INTEGER PRIMARY KEY AUTOINCREMENT,NAMAE1 VARCHAR (60) ,"
    u"NAMAE2 VARCHAR (60) ,ZIPCODE VARCHAR(7),area varchar(20),city varchar(60),"
    u"location varchar(60),building varchar(60),tel varchar(15),fax varchar(15),"
    u"keitai varchar(15),email varchar(60),imail varchar(60),url varchar(60),"
    u"works varchar(40),tagchr1 varchar(30),tagchr2 varchar(30),tagchr3 varchar(30),"
    u"tagchr4 varchar(30))";

// ordersheet alone is keyed by a text order_id rather than an autoincremented ID, so adding an
// order whose order_id already exists fails.
const char16_t OrdersheetTable[] =
    u"CREATE TABLE ordersheet(order_id VARCHAR(10) PRIMARY KEY,orderdate date,kind integer,"
    u"userid varchar(20),namae1 varchar(20),furigana1 varchar(20),namae2 varchar(20),"
    u"furigana2 varchar(20),zipcode \tvarchar(7),area\tvarchar(20),city\tvarchar(60),"
    u"location\tvarchar(60),building\tvarchar(60),tel\tvarchar(15),email\t\tvarchar(60),"
    u"snamae1 varchar(20),sfurigana1 varchar(20),snamae2 varchar(20),sfurigana2 varchar(20),"
    u"szipcode \tvarchar(7),sarea\tvarchar(20),scity\tvarchar(60),slocation\tvarchar(60),"
    u"sbuilding\tvarchar(60),stel\tvarchar(15),semail\t\tvarchar(60),uriage integer,"
    u"pay integer,paydate date,paykind integer,paynotes \tvarchar(100),"
    u"itemname1 varchar(80),itemname2 varchar(80),itemname3 varchar(80),"
    u"itemname4 varchar(80),itemname5 varchar(80),arrivedate varchar(20),"
    u"timeselect varchar(20),daibiki integer,charge integer,hoken integer,"
    u"tagchr1\tvarchar(30),tagchr2\tvarchar(30),tagchr3\tvarchar(60),tagchr4\tvarchar(60),"
    u"tagint1\tinteger,tagint2\tinteger,tagint3\tinteger,tagint4\tinteger,lastdate date,"
    u"notes varchar(100))";

const char16_t SenderTable[] =
    u"CREATE TABLE sender(ID INTEGER PRIMARY KEY AUTOINCREMENT,orderid varchar(15),"
    u"senderdate date,kind integer,userid varchar(20),namae1 varchar(20),"
    u"furigana1 varchar(20),namae2 varchar(20),furigana2 varchar(20),zipcode \tvarchar(7),"
    u"address1\tvarchar(80),address2\tvarchar(80),address3\tvarchar(80),tel\tvarchar(15),"
    u"uriage integer,itemname1 varchar(80),itemname2 varchar(80),itemname3 varchar(80),"
    u"itemname4 varchar(80),itemname5 varchar(80),arrivedate varchar(20),"
    u"timeselect varchar(20),number varchar(20),daibiki integer,num integer,kg integer,"
    u"charge integer,hoken integer,notes varchar(80),snamae1 varchar(20),"
    u"szipcode \tvarchar(7),saddress1\tvarchar(80),saddress2\tvarchar(80),"
    u"stel\tvarchar(15),sfax\tvarchar(15),snumber1\tvarchar(10),snumber2\tvarchar(10),"
    u"snumber3\tvarchar(10),paynotes varchar(100))";

// orderid is declared not null here, unlike in sender.
const char16_t OrderitemTable[] =
    u"CREATE TABLE orderitem(ID INTEGER PRIMARY KEY AUTOINCREMENT,"
    u"orderid varchar(15) not null,orderdate date,orderkind integer,userid varchar(20),"
    u"itemcode varchar(20),itemkind varchar(20),itemname varchar(80),itemmany integer,"
    u"itemmuch integer,itemci varchar(6),senderkind integer,sendernumber varchar(20),"
    u"sendernotes varchar(80),tagchr1\tvarchar(30),tagchr2\tvarchar(30),tagint1\tinteger,"
    u"tagint2\tinteger)";

const char16_t ItemsTable[] =
    u"CREATE TABLE items(ID INTEGER PRIMARY KEY AUTOINCREMENT,code varchar(20),"
    u"kind varchar(60),namae varchar(60),ci varchar(6),much1 integer,much2 integer,"
    u"much3 integer,notes varchar(80))";

// memberitem has no ID: the pair userid and kind is its key, so it holds at most one row for each
// user and kind.
const char16_t MemberitemTable[] =
    u"CREATE TABLE memberitem(userid integer,kind integer,companyID integer,uriage integer,"
    u"itemname1 varchar(80),itemname2 varchar(80),itemname3 varchar(80),"
    u"itemname4 varchar(80),itemname5 varchar(80),arrivedate varchar(20),"
    u"timeselect varchar(20),daibiki integer,num integer,kg integer,charge integer,"
    u"hoken integer,notes varchar(80),primary key(userid,kind))";

// Creates the table unless the store has it; true when it was created.
bool createTable(Store &database, const QString &name, const QString &creation)
{
    // The check goes by name only: an existing table with other columns is kept unchanged and
    // false is returned.
    if (database.hasTable(name))
        return false;
    database.createTable(creation);
    return true;
}

} // namespace

void createAddressDb(const StoreLocation &store)
{
    // open() returns a shared pointer, which keeps the store open until this function ends.
    const std::shared_ptr<Store> database = store.open();
    StoreTransaction transaction(*database, StoreTransaction::Mode::Read);
    for (const TableDefinition &table : addressTables()) {
        // A new sender table starts with four sample senders.
        if (createTable(*database, table.name, table.creation) && table.name == u"company") {
            // Each row fills NAMAE1 with a fixed prefix followed by a number from 1 to 4; the
            // other columns keep their defaults.
            for (int i = 1; i <= 4; ++i)
                database->execSQL(QStringLiteral("INSERT INTO company(NAMAE1) VALUES(?)"),
                                  {QStringLiteral("会社名%1").arg(i)});
        }
    }
    // Commit runs once, after every table and sample row of the store has been made.
    transaction.commit();
}

void createMembersDb(const StoreLocation &store)
{
    const std::shared_ptr<Store> database = store.open();
    StoreTransaction transaction(*database, StoreTransaction::Mode::Read);
    for (const TableDefinition &table : membersTables())
        createTable(*database, table.name, table.creation);
    transaction.commit();
}

const QList<TableDefinition> &addressTables()
{
    // A function-local static is built once, on the first call, and C++ makes that initialisation
    // thread-safe; the reference returned stays valid for the life of the program. The order of
    // the entries is the order of creation.
    static const QList<TableDefinition> tables = {
        {QStringLiteral("address"), QString::fromUtf16(AddressTable)},
        {QStringLiteral("company"), QString::fromUtf16(CompanyTable)},
    };
    return tables;
}

const QList<TableDefinition> &membersTables()
{
    // Built once in the same way; ordersheet is created first and memberitem last.
    static const QList<TableDefinition> tables = {
        {QStringLiteral("ordersheet"), QString::fromUtf16(OrdersheetTable)},
        {QStringLiteral("sender"), QString::fromUtf16(SenderTable)},
        {QStringLiteral("orderitem"), QString::fromUtf16(OrderitemTable)},
        {QStringLiteral("items"), QString::fromUtf16(ItemsTable)},
        {QStringLiteral("memberitem"), QString::fromUtf16(MemberitemTable)},
    };
    return tables;
}
