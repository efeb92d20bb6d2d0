#pragma once

#include "app/Edition.h"

#include <QString>

// The three folders of a run and the files named after the executable.
// Install folder: read-only data beside the executable. Work folder: this
// edition's styles and settings. Database folder: shared by every edition.
struct AppFolders
{
    QString install;
    QString work;
    QString database;
    QString exeBaseName; // the executable's file name without its extension

    // dataHome is the common application-data folder (specialFolder(35)).
    static AppFolders compose(const QString &installFolder, const QString &dataHome,
                              const EditionInfo &edition, const QString &exeFileName);

    QString styleFolder() const { return work + QStringLiteral("/style"); }
    QString confFolder() const { return work + QStringLiteral("/conf"); }
    QString settingsFile() const
    {
        return confFolder() + u'/' + exeBaseName + QStringLiteral(".conf");
    }
    QString printerSettingsFile() const
    {
        return confFolder() + u'/' + exeBaseName + QStringLiteral(".prt");
    }
    QString placementFile() const
    {
        return work + QStringLiteral("/ini/") + exeBaseName + QStringLiteral(".xml");
    }
    // Each printer's correction of where it prints; shared by every run of the edition.
    QString printerCalibrationFile() const
    {
        return confFolder() + QStringLiteral("/printer-calibration.ini");
    }
    // What the check before a print looks for; shared by the window and the command line.
    QString printCheckFile() const { return confFolder() + QStringLiteral("/print-check.ini"); }
    QString singleDataFile() const { return confFolder() + QStringLiteral("/singledata.txt"); }
    QString addressDbPath() const { return database + QStringLiteral("/addressXe2.db3"); }
    QString membersDbPath() const { return database + QStringLiteral("/membersXe2.db3"); }
    QString zipDbPath() const { return database + QStringLiteral("/zipcode.db3"); }
    QString installZipDb() const { return install + QStringLiteral("/databaseXe2/zipcode.db3"); }

    // Creates and seeds the folders from the install folder. A folder that
    // exists already is never seeded again, even when it is empty.
    void prepare() const;
};
