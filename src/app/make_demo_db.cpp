// xjv_make_demo <archivo de base de datos> <carpeta del esquema> <carpeta de datos>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "session/DatabaseBuilder.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(
            stderr,
            "Uso: xjv_make_demo <archivo de base de datos> <carpeta del esquema> <carpeta de datos>\n");
        return 2;
    }
    try {
        session::buildDatabaseFile(args[1], args[2], args[3]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("Base de datos de demostración creada: %s\n", qPrintable(args[1]));
    return 0;
}
