#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "core/db/Database.h"
#include "session/DatabaseBuilder.h"
#include "support/TestEnv.h"

namespace {

void writeFile(const QString& path, const QByteArray& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

}  // namespace

TEST(DatabaseBuilder, BuildsTheDemoDatabaseFromSchemaAndData) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("demo.sqlite"));
    session::buildDatabaseFile(file, test::sourcePath(QStringLiteral("schema")),
                               test::sourcePath(QStringLiteral("demo")));

    core::Database db(QStringLiteral("check"));
    core::ConnectionParams params;
    params.driverKind = QStringLiteral("SQLITE");
    params.database = file;
    db.open(params);
    EXPECT_GT(db.scalar(QStringLiteral("SELECT COUNT(*) FROM YQ_FIN_CARTERAS")).toInt(), 0);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Texto_Comando FROM YQ_SYS_COMANDOS WHERE Driver = 'SQLITE' "
                                       "AND Comando = 'FECHAHORA'"))
                  .isNull(),
              false);
}

TEST(DatabaseBuilder, ABrokenScriptLeavesNoFileAndNamesTheScript) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("schema"));
    QDir(dir.path()).mkdir(QStringLiteral("data"));
    writeFile(dir.filePath(QStringLiteral("schema/T.sql")), "CREATE TABLE T (A INTEGER);\n");
    writeFile(dir.filePath(QStringLiteral("data/010_bad.sql")),
              "INSERT INTO T VALUES (1);\nINSERT INTO NOPE VALUES (2);\n");
    const QString file = dir.filePath(QStringLiteral("x.sqlite"));
    try {
        session::buildDatabaseFile(file, dir.filePath(QStringLiteral("schema")),
                                   dir.filePath(QStringLiteral("data")));
        FAIL() << "expected a failure";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("010_bad.sql"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(QFile::exists(file + QStringLiteral("-wal")));
}

TEST(DatabaseBuilder, NeverOverwritesAnExistingFile) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("keep.sqlite"));
    writeFile(file, "precious");
    EXPECT_THROW(session::buildDatabaseFile(file, test::sourcePath(QStringLiteral("schema")),
                                            test::sourcePath(QStringLiteral("demo"))),
                 std::runtime_error);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("precious"));
}

// SQL Server compares text without its trailing blanks; the embedded database is given the same
// rule through the RTRIM collation of every text column, tables added later included.
TEST(DatabaseBuilder, TextColumnsCompareWithoutTrailingBlanks) {
    const QDir schema(test::sourcePath(QStringLiteral("schema")));
    const QRegularExpression plainText(QStringLiteral(R"(VARCHAR\(\d+\)(?!\s+COLLATE\s+RTRIM\b))"),
                                       QRegularExpression::CaseInsensitiveOption);
    for (const QString& name : schema.entryList({QStringLiteral("*.sql")}, QDir::Files)) {
        QFile file(schema.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        EXPECT_FALSE(plainText.match(text).hasMatch()) << name.toStdString() << ": a VARCHAR without RTRIM";
    }

    test::TestEnv env;
    env.exec(QStringLiteral("INSERT INTO YQ_SYS_FERIADOS VALUES ('CL ', 0, 9, 18)"));
    EXPECT_EQ(env.db()
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM YQ_SYS_FERIADOS WHERE Codigo_Division = 'CL'"))
                  .toInt(),
              1);
    EXPECT_EQ(
        env.db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM YQ_SYS_FERIADOS WHERE Codigo_Division = ' CL'"))
            .toInt(),
        0);  // leading blanks count, as on the server
}
