#include "generator/ProfilePortfolios.h"

#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "session/dmBaseDatos.h"

namespace generator {

namespace {

QList<QStringList> rows(const QString& sql, const QString& name, const QString& value) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(sql);
    q.bind(name, value);
    q.exec();
    QList<QStringList> out;
    while (q.next()) {
        QStringList row;
        for (int c = 0; c < q.columnNames().size(); ++c) row << q.asString(c).trimmed();
        out << row;
    }
    return out;
}

QList<PortfolioChoice> choices(const QList<QStringList>& found) {
    QList<PortfolioChoice> out;
    for (const QStringList& r : found) out.append({r.value(0), r.value(1)});
    return out;
}

}  // namespace

ProfilePortfolios profilePortfolios(const QString& empresa, const QString& perfil) {
    const QString title = QStringLiteral(" Informe Consolidado");
    ProfilePortfolios result;
    const QList<QStringList> consolida = rows(QStringLiteral("SELECT CONSOLIDA FROM YQ_SYS_PERFIL WHERE COD_PERFIL = :perfil"),
                                              QStringLiteral(":perfil"), perfil);
    const QString nivel = consolida.isEmpty() ? QString() : consolida.first().value(0);
    if (consolida.isEmpty() || nivel == QLatin1String("EMPRESA")) {
        result.carteras = choices(rows(QStringLiteral("SELECT COD_CARTERA, DESCRIPCION FROM YQ_FIN_CARTERAS"
                                                      " WHERE COD_EMPRESA = :empresa ORDER BY cod_cartera"),
                                       QStringLiteral(":empresa"), empresa));
    } else if (nivel == QLatin1String("HOLDING")) {
        const QList<QStringList> holdings =
            rows(QStringLiteral("SELECT CODIGO_HOLDING FROM YQ_SYS_DEF_HOLDING WHERE CODIGO_EMPRESA = :empresa"),
                 QStringLiteral(":empresa"), empresa);
        if (holdings.isEmpty()) {
            core::ui().information(title, QStringLiteral("Empresa ") + empresa + QStringLiteral(" no pertenece a ningun holding"));
            return result;
        }
        result.holding = holdings.first().value(0);
        result.carteras = choices(rows(QStringLiteral("SELECT DISTINCT c.COD_CARTERA, c.DESCRIPCION FROM YQ_SYS_DEF_HOLDING h"
                                                      " JOIN YQ_FIN_CARTERAS c ON c.COD_EMPRESA = h.CODIGO_EMPRESA"
                                                      " WHERE h.CODIGO_HOLDING = :holding ORDER BY c.COD_CARTERA"),
                                       QStringLiteral(":holding"), result.holding));
    } else {
        core::ui().information(title, QStringLiteral("No se ha definido nivel de consolidación para este perfil de usuario "));
        return result;
    }
    result.listed = true;
    return result;
}

}  // namespace generator
