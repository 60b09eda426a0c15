// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b3_b4_b6/B4RollSelection.h"

#include <QDate>
#include <QSet>

#include "generator/GeneratorFile.h"
#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/InList.h"
#include "core/db/Query.h"
#include "core/db/TransactionGuard.h"
#include "session/dmBaseDatos.h"

namespace circular1835 {

namespace {

core::Database& db() { return dmBaseDatos().Conexion_BaseDatos; }

}  // namespace

QString B4RollSelection::caption() const {
    return table_ == RollTable::Var ? QStringLiteral("Seleccion B4 VAR") : QStringLiteral("Seleccion B4 TSA");
}

QString B4RollSelection::tableName() const {
    return table_ == RollTable::Var ? QStringLiteral("YQ_SUP_148_ROLES") : QStringLiteral("YQ_SUP_TSA_ROLES");
}

bool B4RollSelection::seleccionar(const RollFilters& f, core::Ui& ui) {
    candidatos_.clear();
    if (f.cartera.trimmed().isEmpty()) {
        ui.error(caption(), QStringLiteral("Debe Ingresar Cartera "));
        return false;
    }
    if (f.fechaCierre == 0) {
        ui.error(caption(), QStringLiteral("Debe Ingresar Fecha Cierre "));
        return false;
    }
    const QDate fecha = core::ToQDate(f.fechaCierre);

    // The marks shown: those of the date, else the latest earlier selection's (of any company).
    core::Query q = db().query();
    q.prepare(QStringLiteral("SELECT 1 FROM ") + tableName() + QStringLiteral(" WHERE Fecha_Cierre = :fecha"));
    q.bind(QStringLiteral(":fecha"), fecha);
    q.exec();
    if (q.next()) {
        fechaMarcas_ = f.fechaCierre;
    } else {
        q.prepare(QStringLiteral("SELECT MAX(a.Fecha_Cierre) FROM ") + tableName() +
                  QStringLiteral(" a WHERE a.Fecha_Cierre <= :fecha"));
        q.bind(QStringLiteral(":fecha"), fecha);
        q.exec();
        fechaMarcas_ = q.next() ? q.asDate(0) : core::kNullDate;
        ui.error(caption(), QStringLiteral("No existe Seleccion de Activos a esta Fecha, se obtendrá la última existente"));
    }
    q.finish();

    core::Params params;
    QString cartera;
    if (f.consolida) {
        const QStringList empresas = generator::runPairs(QStringLiteral("Empresa"), f.pid);
        const QStringList carteras = generator::runPairs(QStringLiteral("Cartera"), f.pid);
        if (empresas.isEmpty()) {
            ui.information(QStringLiteral(" Informe Consolidado"),
                           QStringLiteral("Faltan datos de Empresa, Cartera Para Informe Consolidado"));
            return false;
        }
        const core::InList e = core::makeInList(QStringLiteral("emp_"), empresas);
        const core::InList c = core::makeInList(QStringLiteral("car_"), carteras);
        cartera = QStringLiteral(" AND a.Empresa IN ") + e.sql + QStringLiteral(" AND a.Cartera IN ") + c.sql;
        params << e.params << c.params;
    } else {
        cartera = QStringLiteral(" AND a.Cartera = :Cartera");
        params.append({QStringLiteral(":Cartera"), f.cartera.trimmed()});
    }
    if (f.rol) {
        cartera += QStringLiteral(" AND a.Rol LIKE :Rol");
        params.append({QStringLiteral(":Rol"), *f.rol});
    }
    if (f.folio) {
        cartera += QStringLiteral(" AND a.Folio_Interno LIKE :Folio_Interno AND a.Item_OMD = :Item_OMD");
        params.append({QStringLiteral(":Folio_Interno"), *f.folio});
        params.append({QStringLiteral(":Item_OMD"), f.item});
    }

    // Directly held rolls (with their values row of the date) and rolls under a folio (with their
    // valuation result of the date, which gives the ticker); each marked when stored at the marks date.
    const QString directos = table_ == RollTable::Var ? QStringLiteral("IN ('BZ', 'BZOIND')") : QStringLiteral("= 'BZ'");
    QStringList branches;
    for (int branch = 0; branch < 2; ++branch) {
        const bool folio = branch == 1;
        const QString n = QString::number(branch + 1);
        const auto p = [&n](const char* name) { return QStringLiteral(":") + QLatin1String(name) + n; };
        QString sql =
            QStringLiteral("SELECT CASE WHEN EXISTS (SELECT 1 FROM ") + tableName() +
            QStringLiteral(" b WHERE b.Empresa = a.Empresa AND b.Rol = a.Rol AND b.Fecha_Cierre = ") + p("fmarcas") +
            QStringLiteral(") THEN 'S' ELSE 'N' END AS Checked, a.Empresa, a.Rol, a.Tipo_Inmueble, a.Destino, a.Uso,"
                           " a.Tipo_Instrumento, a.Folio_Interno, a.Item_OMD, ") +
            (folio ? QStringLiteral("c.Nemotecnico") : QStringLiteral("' '")) +
            QStringLiteral(" AS Nemotecnico, a.Fecha_de_Compra, a.Moneda_Braiz FROM YQ_SUP_BRAIZ a") +
            (folio ? QStringLiteral(" JOIN YQ_RES_MERCADO c ON c.Empresa = a.Empresa AND c.Transaccion = a.Transaccion"
                                    " AND c.Folio_Interno = a.Folio_Interno AND c.Item_Omd = a.Item_Omd"
                                    " AND c.Fecha_Cierre = ")
                   : QStringLiteral(" JOIN YQ_SUP_BRAIZ_DAT c ON c.Cartera = a.Cartera AND c.Rol = a.Rol"
                                    " AND c.Fecha_Vigencia = ")) +
            p("fc") +
            QStringLiteral(" JOIN YQ_SYS_EQUIVALEN d ON d.Codigo_Sistema = a.Tipo_Instrumento AND d.Codigo_Objeto = 'INSTRUM'"
                           " AND d.Codigo_Proceso = 'SUPER' AND d.Fecha_Desde <= ") +
            p("fd") + QStringLiteral(" AND (d.Fecha_Hasta IS NULL OR d.Fecha_Hasta >= ") + p("fh") +
            QStringLiteral(") AND d.Codigo_Equiv ") + (folio ? QStringLiteral("= 'CLEAS'") : directos) +
            QStringLiteral(" WHERE a.Fecha_Desde <= ") + p("ad") + QStringLiteral(" AND (a.Fecha_Hasta IS NULL OR a.Fecha_Hasta >= ") +
            p("ah") + QStringLiteral(")") + cartera;
        if (!folio) {
            sql += QStringLiteral(" AND (a.Folio_Interno = ' ' OR a.Folio_Interno = '' OR a.Folio_Interno IS NULL)");
        } else if (f.nemotecnico) {
            sql += QStringLiteral(" AND c.Nemotecnico LIKE :Nemotecnico");
        }
        params.append({p("fmarcas"), fechaMarcas_ == 0 ? QDate(1899, 12, 30) : core::ToQDate(fechaMarcas_)});
        for (const char* name : {"fc", "fd", "fh", "ad", "ah"}) params.append({p(name), fecha});
        branches << sql;
    }
    if (f.nemotecnico) params.append({QStringLiteral(":Nemotecnico"), *f.nemotecnico});
    q.prepare(branches.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY Rol"));
    q.bindAll(params);
    q.exec();
    while (q.next()) {
        RollCandidate c;
        c.checked = q.asString(0).trimmed() == QLatin1String("S");
        c.empresa = q.asString(1).trimmed();
        c.rol = q.asString(2).trimmed();
        c.tipoInmueble = q.asString(3).trimmed();
        c.destino = q.asString(4).trimmed();
        c.uso = q.asString(5).trimmed();
        c.tipoInstrumento = q.asString(6).trimmed();
        c.folioInterno = q.asString(7).trimmed();
        c.itemOmd = q.asDouble(8);
        c.nemotecnico = q.asString(9).trimmed();
        c.fechaCompra = q.asDate(10);
        c.monedaBraiz = q.asString(11).trimmed();
        candidatos_.push_back(c);
    }
    if (candidatos_.empty()) {
        ui.information(QStringLiteral("Seleccion"), QStringLiteral("No se Encontraron Datos, seleccione nuevamente "));
        return false;
    }
    return true;
}

void B4RollSelection::marcarTodo(bool checked) {
    for (RollCandidate& c : candidatos_) c.checked = checked;
}

void B4RollSelection::guardarMarcas(TDateTime fechaCierre) {
    const QDate fecha = core::ToQDate(fechaCierre);
    core::TransactionGuard guard(db());
    core::Query del = db().query();
    del.prepare(QStringLiteral("DELETE FROM ") + tableName() +
                QStringLiteral(" WHERE Empresa = :Empresa AND Rol = :Rol AND Fecha_Cierre = :Fecha_Cierre"));
    core::Query ins = db().query();
    ins.prepare(QStringLiteral("INSERT INTO ") + tableName() +
                QStringLiteral(" (Empresa, Rol, Fecha_Cierre) VALUES (:Empresa, :Rol, :Fecha_Cierre)"));
    for (const RollCandidate& c : candidatos_) {
        del.bind(QStringLiteral(":Empresa"), c.empresa);
        del.bind(QStringLiteral(":Rol"), c.rol);
        del.bind(QStringLiteral(":Fecha_Cierre"), fecha);
        del.exec();
    }
    // A roll listed on several rows (one per register row in force) is stored once: marks are per
    // company and roll.
    QSet<QString> guardados;
    for (const RollCandidate& c : candidatos_) {
        const QString clave = c.empresa + QChar(0) + c.rol;
        if (!c.checked || guardados.contains(clave)) continue;
        guardados.insert(clave);
        ins.bind(QStringLiteral(":Empresa"), c.empresa);
        ins.bind(QStringLiteral(":Rol"), c.rol);
        ins.bind(QStringLiteral(":Fecha_Cierre"), fecha);
        ins.exec();
    }
    guard.commit();
    candidatos_.clear();
}

}  // namespace circular1835
