// unity-build: separate (its file-local names repeat those of a file beside it)
#include "real_estate/RegisterLoad.h"

#include <QDate>
#include <optional>

#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "investments/comun/EquivalenceRoutines.h"
#include "real_estate/PropertyStore.h"
#include "real_estate/loads/LoadFiles.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Codigos_generales.h"
#include "session/lookups/DM_Ayuda_Monedas.h"
#include "session/register/LoadNumber.h"
#include "session/register/LoadRun.h"
#include "session/tools/ValRut.h"

namespace real_estate {

namespace {

const char* const kFlagNames[] = {"Local",         "Oficina",      "Bodega",          "Estacionamiento",
                                  "Terreno",       "Casa",         "Edificio",        "Piso Completo",
                                  "Piso Incompleto", "Departamento", "Obra Construccion", "Otros"};

core::Database& db() { return dmBaseDatos().Conexion_BaseDatos; }

// A number of its kind written with "." or "," as its decimal mark; 0 when it is none, nothing when
// its kind cannot hold it.
std::optional<double> looseNumber(const QString& field, session::reg::NumberKind kind) {
    return session::reg::readLoadNumber(field, kind, {.eitherMark = true, .otherTextIsZero = true});
}

// The code of the country's division of that kind whose name is given (names compared upper-cased).
QString divisionCode(const QString& pais, const QString& kind, const QString& name) {
    core::Query q = db().query();
    q.prepare(QStringLiteral("SELECT Cod_Desc_Division FROM YQ_SYS_DESC_GEO WHERE Cod_Pais = :p AND TIPO_DIVISION = :k"
                             " AND UPPER(Descripcion) = :n"));
    q.bind(QStringLiteral(":p"), pais);
    q.bind(QStringLiteral(":k"), kind);
    q.bind(QStringLiteral(":n"), name);
    q.exec();
    return q.next() ? q.asString(0).trimmed() : QString();
}

bool exists(const QString& sql, const core::Params& params) {
    core::Query q = db().query();
    q.prepare(sql);
    q.bindAll(params);
    q.exec();
    return q.next();
}

// The company that owns the portfolio; an unknown portfolio has none and is refused like another
// company's.
QString portfolioOwner(const QString& cartera) {
    core::Query q = db().query();
    q.prepare(QStringLiteral("SELECT Cod_Empresa FROM YQ_FIN_CARTERAS WHERE Cod_Cartera = :c"));
    q.bind(QStringLiteral(":c"), cartera);
    q.exec();
    return q.next() ? q.asString(0).trimmed() : QString();
}

// The kind codes of a Peruvian line, in the order of the register's twelve kind flags; any other
// code marks the last one (other).
const char* const kPeruvianKinds[] = {"LO", "OF", "BO", "ES", "TE", "CA", "ED", "PC", "PI", "DP", "OC"};

// A Peruvian purchase date: year, month and day from characters 1-4, 5-6 and 7-8.
TDateTime compactDate(const QString& field) {
    bool okYear = false, okMonth = false, okDay = false;
    const QString text = field.trimmed();
    const int year = text.mid(0, 4).toInt(&okYear);
    const int month = text.mid(4, 2).toInt(&okMonth);
    const int day = text.mid(6, 2).toInt(&okDay);
    if (!okYear || !okMonth || !okDay || !QDate::isValid(year, month, day)) return core::kNullDate;
    return core::EncodeDate(year, month, day);
}

}  // namespace

bool RegisterLoad::runLines(const QString& fileName, const QString& caption, int fieldCount,
                            const std::function<QString(const QStringList&, int)>& line) {
    session::reg::LoadRun load(caption, session::reg::LoadTransaction::AllOrNothing);
    load.missingTitle = QStringLiteral("Generación de Archivo");
    load.separator = loadSeparator();
    load.fieldCount = fieldCount;
    load.paint = progress;
    if (load.run(fileName, [&](const session::reg::LoadLine& text, core::Database&) { return line(text.fields, text.number); }) !=
        session::reg::LoadOutcome::Loaded)
        return false;
    core::ui().information(caption, QStringLiteral("Carga Masiva de Bienes Raices Realizada"));
    return true;
}

bool RegisterLoad::run(const QString& fileName, const QString& caption) {
    return runLines(fileName, caption, 42, [this](const QStringList& f, int line) { return loadLine(f, line); });
}

bool RegisterLoad::runPeruvian(const QString& fileName, const QString& caption) {
    return runLines(fileName, caption, 23, [this](const QStringList& f, int) { return loadPeruvianLine(f); });
}

QString RegisterLoad::loadLine(const QStringList& f, int line) {
    const auto upper = [&](int i) { return f[i].trimmed().toUpper(); };
    const auto generalCode = [](const char* list, const QString& code) {
        return generalCodeExists(QString::fromLatin1(list), code);
    };
    const QString destino = upper(0) == QLatin1String("HABITACIONAL") || upper(0) == QLatin1String("HA")
                                ? QStringLiteral("HA")
                                : QStringLiteral("NH");
    const QString tipoInmueble = upper(1) == QLatin1String("URBANO") || upper(1) == QLatin1String("UR")
                                     ? QStringLiteral("UR")
                                     : QStringLiteral("NU");
    const QString empresa = f[2].trimmed();
    QStringList flags;
    for (int i = 0; i < 12; ++i) {
        flags << f[3 + i].trimmed();
        if (!generalCode("SIONO", flags[i])) return QString::fromLatin1(kFlagNames[i]) + QStringLiteral(" no existe ...") + flags[i];
    }
    const TDateTime desde = fileDate(f[31], true);
    if (desde == core::kNullDate) return QStringLiteral("Fecha Desde de vigencia invalida ...") + f[31];
    const QString rol = f[15].trimmed();
    if (rol.size() > 11) return QStringLiteral("ROL no puede superar los 11 caracteres. ") + rol;
    if (openPeriodOverlaps(rol, desde, core::kNullDate))
        return QStringLiteral("ROL ") + rol + QStringLiteral(" ya existe.");
    const QString uso = upper(16);
    if (!generalCode("USOBZ", uso)) return QStringLiteral("Uso no existe ...") + uso;
    const QString pais = upper(17);
    if (!exists(QStringLiteral("SELECT 1 FROM YQ_SYS_DESC_GEO WHERE Cod_Pais = :p AND Cod_Desc_Division = :d"),
                {{QStringLiteral(":p"), pais}, {QStringLiteral(":d"), pais}}))
        return QStringLiteral("Pais No existe ...");
    double porcUso = 0;
    if (!fileAmount(f[18], porcUso, session::reg::NumberKind::percentage())) return session::reg::numberRefusal(line, 19);
    const TDateTime compra = fileDate(f[20], true);
    if (compra == core::kNullDate) return QStringLiteral("Fecha Compra invalida ...") + f[20];
    const QString prohibicion = upper(21);
    if (!generalCode("SIONO", prohibicion)) return QStringLiteral("Prohibicion no existe ...") + prohibicion;
    const QString comuna = divisionCode(pais, QStringLiteral("COMUNA"), upper(22));
    if (comuna.isEmpty()) return QStringLiteral("Comuna no existe ...") + upper(22);
    const QString ciudad = divisionCode(pais, QStringLiteral("CIUDAD"), upper(23));
    if (ciudad.isEmpty()) return QStringLiteral("Ciudad no existe ...") + upper(23);
    const QString cartera = f[27].trimmed();
    const QString owner = portfolioOwner(cartera);
    if (owner != empresa) return QStringLiteral("Empresa Archivo es distinta a Empresa Cartera ...") + owner;
    const QString moneda = f[28].trimmed();
    if (!DM_Ayuda_Monedas().Existe_moneda(moneda, QStringLiteral("M")) &&
        !DM_Ayuda_Monedas().Existe_moneda(moneda, QStringLiteral("I")))
        return QStringLiteral("Moneda No existe ...") + moneda;
    const std::optional<double> vidaUtil = looseNumber(f[29], session::reg::NumberKind::amount());
    if (!vidaUtil) return session::reg::numberRefusal(line, 30);
    const std::optional<double> porcTerrenoValue =
        porcTerreno ? looseNumber(f[32], session::reg::NumberKind::percentage()) : 0.0;
    if (!porcTerrenoValue) return session::reg::numberRefusal(line, 33);
    const QString tipoDeudor = upper(33);
    if (!tipoDeudor.isEmpty() && !generalCode("TIPDEU", tipoDeudor))
        return QStringLiteral("Tipo de Deudor No existe :") + tipoDeudor;
    const QString instrumento = upper(34);
    QString equivalencia;
    if (!instrumento.isEmpty()) {
        EquivalenceRoutines().Busca_Equivalencia(QStringLiteral("SUPER"), QStringLiteral("INSTRUM"), instrumento, desde,
                                                  equivalencia);
        equivalencia = equivalencia.trimmed();
        if (equivalencia.isEmpty()) return QStringLiteral("Tipo Instrumento No existe :") + instrumento;
    }
    const bool leasing = equivalencia == QLatin1String("CLEAS");
    const QString credencial = upper(35);
    QString folio;
    double item = 0;
    if (leasing) {
        if (!credencial.isEmpty() && credencial != QLatin1String("0")) {
            TValRut check;
            check.DCaption = credencial;
            if (!check.Execute()) return QStringLiteral("Credencial No existe :") + credencial;
        }
        folio = upper(36);
        if (!exists(QStringLiteral("SELECT 1 FROM YQ_TRA_OMD_DET_RF WHERE Empresa = :e AND Folio_Interno = :f"
                                   " AND Transaccion = 'C'"),
                    {{QStringLiteral(":e"), empresa}, {QStringLiteral(":f"), folio}}))
            return QStringLiteral("Folio No existe :") + folio;
        const std::optional<double> read = looseNumber(f[37], session::reg::NumberKind::amount());
        if (!read) return session::reg::numberRefusal(line, 38);
        item = *read;
    }
    const QString tipoGestion = upper(41);
    if (!tipoGestion.isEmpty() && !generalCode("TIP-GESTB4", tipoGestion))
        return QStringLiteral("Tipo de Gestion No existe :") + tipoGestion;
    const std::optional<double> m2Terreno = looseNumber(f[39], session::reg::NumberKind::amount());
    if (!m2Terreno) return session::reg::numberRefusal(line, 40);
    const std::optional<double> m2Construccion = looseNumber(f[40], session::reg::NumberKind::amount());
    if (!m2Construccion) return session::reg::numberRefusal(line, 41);

    core::Query earlier = db().query();
    earlier.prepare(QStringLiteral("SELECT 1 FROM YQ_SUP_BRAIZ WHERE Rol = :r AND Fecha_Desde = :d"));
    earlier.bind(QStringLiteral(":r"), rol);
    earlier.bindDate(QStringLiteral(":d"), core::EncodeDate(1900, 1, 1));
    earlier.exec();
    if (earlier.next() &&
        !core::ui().question(QStringLiteral("Bienes Raices"),
                             QStringLiteral("Rol ya existe ... ") + rol + QStringLiteral(" Desea volver a cargarlo? "), false))
        return {};

    core::Query del = db().query();
    del.prepare(QStringLiteral("DELETE FROM YQ_SUP_BRAIZ WHERE Empresa = :e AND Cartera = :c AND Rol = :r AND Fecha_Desde = :d"));
    del.bind(QStringLiteral(":e"), empresa);
    del.bind(QStringLiteral(":c"), cartera);
    del.bind(QStringLiteral(":r"), rol);
    del.bindDate(QStringLiteral(":d"), desde);
    del.exec();

    QList<std::pair<QString, QVariant>> values = {{QStringLiteral("Destino"), destino},
                                                  {QStringLiteral("Tipo_Inmueble"), tipoInmueble},
                                                  {QStringLiteral("Empresa"), empresa}};
    for (int i = 0; i < 12; ++i) values.append({QString::fromLatin1(propertyKindColumns()[i].name), flags[i]});
    values << std::pair<QString, QVariant>{QStringLiteral("Rol"), rol}
           << std::pair<QString, QVariant>{QStringLiteral("Uso"), uso}
           << std::pair<QString, QVariant>{QStringLiteral("Pais"), pais}
           << std::pair<QString, QVariant>{QStringLiteral("Porcen_Uso_Propio"), porcUso}
           << std::pair<QString, QVariant>{QStringLiteral("Ubicacion"), upper(19).left(60).trimmed()}
           << std::pair<QString, QVariant>{QStringLiteral("Prohibicion_Gravamen"), prohibicion}
           << std::pair<QString, QVariant>{QStringLiteral("Comuna"), comuna}
           << std::pair<QString, QVariant>{QStringLiteral("Ciudad"), ciudad}
           << std::pair<QString, QVariant>{QStringLiteral("Relacion"), upper(24)}
           << std::pair<QString, QVariant>{QStringLiteral("Compra_Entidad_Rel"), upper(25)}
           << std::pair<QString, QVariant>{QStringLiteral("Arrendatario"), upper(26)}
           << std::pair<QString, QVariant>{QStringLiteral("Cartera"), cartera}
           << std::pair<QString, QVariant>{QStringLiteral("Moneda_Braiz"), moneda}
           << std::pair<QString, QVariant>{QStringLiteral("Plazo_vida_util"), *vidaUtil}
           << std::pair<QString, QVariant>{QStringLiteral("REGULADOR"), upper(30)}
           << std::pair<QString, QVariant>{QStringLiteral("Tipo_Deudor"), tipoDeudor}
           << std::pair<QString, QVariant>{QStringLiteral("Tipo_Instrumento"), instrumento}
           << std::pair<QString, QVariant>{QStringLiteral("Credencial"), credencial}
           << std::pair<QString, QVariant>{QStringLiteral("Transaccion"), leasing ? QStringLiteral("C") : QString()}
           << std::pair<QString, QVariant>{QStringLiteral("Folio_Interno"), folio}
           << std::pair<QString, QVariant>{QStringLiteral("Item_Omd"), item}
           << std::pair<QString, QVariant>{QStringLiteral("Codigo_Externo"), upper(38)}
           << std::pair<QString, QVariant>{QStringLiteral("Total_M2_Terreno"), *m2Terreno}
           << std::pair<QString, QVariant>{QStringLiteral("Total_M2_Construccion"), *m2Construccion}
           << std::pair<QString, QVariant>{QStringLiteral("Tipo_Gestion"), tipoGestion.left(1)};
    if (porcTerreno) values << std::pair<QString, QVariant>{QStringLiteral("Porcentaje_Terreno"), *porcTerrenoValue};
    QStringList columns, marks;
    for (const auto& [column, value] : values) {
        columns << column;
        marks << QLatin1Char(':') + column;
    }
    columns << QStringLiteral("Fecha_Desde") << QStringLiteral("Fecha_de_Compra");
    marks << QStringLiteral(":Fecha_Desde") << QStringLiteral(":Fecha_de_Compra");
    core::Query ins = db().query();
    ins.prepare(QStringLiteral("INSERT INTO YQ_SUP_BRAIZ (%1) VALUES (%2)")
                    .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
    for (const auto& [column, value] : values) ins.bind(QLatin1Char(':') + column, value);
    ins.bindDate(QStringLiteral(":Fecha_Desde"), desde);
    ins.bindDate(QStringLiteral(":Fecha_de_Compra"), compra);
    ins.exec();
    return {};
}

QString RegisterLoad::loadPeruvianLine(const QStringList& f) {
    const QString empresa = f[0].trimmed();
    const QString cartera = f[1].trimmed();
    if (portfolioOwner(cartera) != empresa) return QStringLiteral("Empresa Archivo es distinta a Empresa Cartera ...");
    const QString tipoInmueble = f[3].trimmed();
    if (!generalCodeExists(QStringLiteral("TIPINMU"), tipoInmueble)) return QStringLiteral("Tipo Inmueble no existe ...");
    const QString uso = f[5].trimmed();
    if (!generalCodeExists(QStringLiteral("USOBZ"), uso)) return QStringLiteral("Uso no existe ...");
    const QString ubicacion = DM_Comun().ValidaCaracteresCirculares(f[7].left(60).trimmed()).left(60).trimmed();
    const TDateTime compra = compactDate(f[9]);
    if (compra == core::kNullDate) return QStringLiteral("Fecha Compra invalida ...") + f[9];
    if (!generalCodeExists(QStringLiteral("SIONO"), f[19].trimmed())) return QStringLiteral("Prohibicion no existe ...");
    double folio = 0;
    bool ok = false;
    DM_Comun().Leer_Grabar_Folio(empresa, QStringLiteral(" "), QStringLiteral("BRAIZ"), QStringLiteral("I"), compra, folio, ok);
    if (!ok) return QStringLiteral("Folio de Bien Raiz no Definido (BRAIZ)...");
    const QString pais = DM_Variables_Menu().sPais_Usuario.trimmed();
    // A Chilean user's file may give the ROL; otherwise the folio makes it.
    const QString rolArchivo = f[22].trimmed();
    const bool rolDelArchivo = pais == QLatin1String("CL") && !rolArchivo.isEmpty() && rolArchivo != QLatin1String("0");
    const QString rol = rolDelArchivo ? rolArchivo.left(11) : QString::number(qRound64(folio)) + QStringLiteral("AUT");

    const QString kind = f[4].trimmed();
    int flag = 11;
    for (int i = 0; i < 11; ++i)
        if (kind == QLatin1String(kPeruvianKinds[i])) flag = i;
    QList<std::pair<QString, QVariant>> values = {
        {QStringLiteral("Empresa"), empresa},
        {QStringLiteral("Cartera"), cartera},
        {QStringLiteral("Cuenta_Analitica"), f[2].trimmed()},
        {QStringLiteral("Tipo_Inmueble"), tipoInmueble},
        {QStringLiteral("Uso"), uso},
        {QStringLiteral("reg_publico"), f[6].trimmed()},
        {QStringLiteral("Ubicacion"), ubicacion},
        {QStringLiteral("Rol"), rol},
        {QStringLiteral("Pais"), pais},
        {QStringLiteral("Comuna"), pais},
        {QStringLiteral("Ciudad"), pais},
        {QStringLiteral("Destino"), DM_Codigos_generales().default_codgen(QStringLiteral("DESTINOBZ"), QStringLiteral("FI"),
                                                                          QStringLiteral(" "))},
        {QStringLiteral("Porcen_Uso_Propio"), 100.0},
        {QStringLiteral("Tipo_Instrumento"), QStringLiteral("BZ")},
        {QStringLiteral("Moneda_Braiz"), DM_Comun().moneda_nacional()}};
    for (int i = 0; i < 12; ++i)
        values.append({QString::fromLatin1(propertyKindColumns()[i].name), i == flag ? QStringLiteral("S") : QStringLiteral("N")});
    QStringList columns, marks;
    for (const auto& [column, value] : values) {
        columns << column;
        marks << QLatin1Char(':') + column;
    }
    core::Query ins = db().query();
    ins.prepare(QStringLiteral("INSERT INTO YQ_SUP_BRAIZ (%1, Fecha_de_Compra, Fecha_Desde) VALUES (%2, :Fecha_de_Compra,"
                               " :Fecha_Desde)")
                    .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
    for (const auto& [column, value] : values) ins.bind(QLatin1Char(':') + column, value);
    ins.bindDate(QStringLiteral(":Fecha_de_Compra"), compra);
    ins.bindDate(QStringLiteral(":Fecha_Desde"), core::EncodeDate(1900, 1, 1));
    ins.exec();
    return {};
}

QStringList RegisterLoad::peruvianTemplateLines(const QString& separator) {
    const QStringList titles = {
        QStringLiteral("EMPRESA"),        QStringLiteral("CARTERA"),       QStringLiteral("CTA ANALITICA"),
        QStringLiteral("URBANO"),         QStringLiteral("DESCRIPCION"),   QStringLiteral("USO"),
        QStringLiteral("NRO REGISTRO"),   QStringLiteral("UBICACION"),     QStringLiteral("AMBITO"),
        QStringLiteral("FECHA COMPRA"),   QStringLiteral("COSTO"),         QStringLiteral("DEPRECIACION"),
        QStringLiteral("VALOR CONTABLE"), QStringLiteral("PROVISION"),     QStringLiteral("VALOR FINAL"),
        QStringLiteral("VALOR COMERCIAL"), QStringLiteral("VALOR RELACION"), QStringLiteral("FECHA TASACION"),
        QStringLiteral("TASADOR"),        QStringLiteral("PROHIBICION"),   QStringLiteral("ELEGIBILIDAD"),
        QStringLiteral("RUBRO INVERSION"), QStringLiteral("SE DEBE ELIMINAR ESTA FILA DE LOS TITULOS")};
    // The purchase date in the form the load reads (yyyymmdd).
    QStringList sample = {DM_Variables_Menu().sEmpresa_Usuario, QStringLiteral("VIDA"), QStringLiteral("12345678901"),
                          QStringLiteral("UR"), QStringLiteral("LO"), QStringLiteral("A"), QStringLiteral("123456"),
                          QStringLiteral("AV. JAVIER PRADO ESTE 4200"), QStringLiteral("A"), QStringLiteral("19800101")};
    for (int i = 0; i < 7; ++i) sample << QStringLiteral("12345");
    sample << QStringLiteral("01/02/1980") << QStringLiteral("TASACIONES LIMA") << QStringLiteral("N") << QStringLiteral("IE")
           << QStringLiteral("B) DEPOSITOS E IMPOSICIONES");
    const auto line = [&](const QStringList& values) {
        QString out;
        for (const QString& v : values) out += v + separator;
        return out;
    };
    return {line(titles), line(sample)};
}

QStringList RegisterLoad::templateLines(const QString& separator) {
    const QStringList titles = {
        QStringLiteral("DESTINO"), QStringLiteral("TIPO_INMUEBLE"), QStringLiteral("EMPRESA"), QStringLiteral("LOCAL"),
        QStringLiteral("OFICINA"), QStringLiteral("BODEGA"), QStringLiteral("ESTACIONAMIENTO"), QStringLiteral("TERRENO"),
        QStringLiteral("CASA"), QStringLiteral("EDIFICIO"), QStringLiteral("PISO_COMPLETO"), QStringLiteral("PISO_INCOMPLETO"),
        QStringLiteral("DEPARTAMENTO"), QStringLiteral("OBRA_EN_CONSTRUCCION"), QStringLiteral("OTROS"), QStringLiteral("ROL"),
        QStringLiteral("USO"), QStringLiteral("PAIS"), QStringLiteral("PORC.USO"), QStringLiteral("UBICACION"),
        QStringLiteral("FECHA_COMPRA"), QStringLiteral("PROHIBICION"), QStringLiteral("COMUNA"), QStringLiteral("CIUDAD"),
        QStringLiteral("RELACIONADO"), QStringLiteral("COD_ENTIDAD_REL"), QStringLiteral("NOMBRE ARRENDADOR"),
        QStringLiteral("CARTERA"), QStringLiteral("MONEDA"), QStringLiteral("PLAZO VIDA UTIL"), QStringLiteral("REGULADOR"),
        QStringLiteral("FECHA DESDE"), QStringLiteral("PORCENTAJE TERRENO"), QStringLiteral("TIPO DEUDOR"),
        QStringLiteral("TIPO INSTRUMENTO"), QStringLiteral("CREDENCIAL"), QStringLiteral("FOLIO INTERNO"),
        QStringLiteral("ITEM OMD"), QStringLiteral("CORRELATIVO"), QStringLiteral("M2 TERRENO"),
        QStringLiteral("M2 CONSTRUCCION"), QStringLiteral("TIPO GESTION"),
        QStringLiteral("SE DEBE ELIMINAR ESTA FILA DE LOS TITULOS")};
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    QStringList leasing = {QStringLiteral("NH"), QStringLiteral("UR"), empresa};
    for (int i = 0; i < 12; ++i) leasing << (i == 4 ? QStringLiteral("S") : QStringLiteral("N"));
    leasing << QStringLiteral("00123-00045") << QStringLiteral("L") << QStringLiteral("CL") << QStringLiteral("0")
            << QStringLiteral("AV. APOQUINDO 3000") << QStringLiteral("01/01/2016") << QStringLiteral("N")
            << QStringLiteral("LAS CONDES") << QStringLiteral("SANTIAGO") << QStringLiteral("NR") << QStringLiteral("N")
            << QStringLiteral("COMERCIAL ANDINA SPA") << QStringLiteral("VIDA") << QStringLiteral("CLP")
            << QStringLiteral("90") << QStringLiteral("96519830-K") << QStringLiteral("01/01/2016") << QStringLiteral("0")
            << QStringLiteral("C") << QStringLiteral("CLEAS") << QStringLiteral("76086428-5") << QStringLiteral("12345")
            << QStringLiteral("1") << QStringLiteral("3") << QStringLiteral("1000") << QStringLiteral("240")
            << QStringLiteral("B");
    QStringList direct = leasing;
    direct[0] = QStringLiteral("HA");
    for (int i = 0; i < 12; ++i) direct[3 + i] = (i == 2 || i == 3) ? QStringLiteral("S") : QStringLiteral("N");
    direct[16] = QStringLiteral("A");
    direct[28] = QStringLiteral("UF");
    direct[29] = QStringLiteral("60");
    for (int i : {33, 34, 35, 36, 38}) direct[i].clear();
    direct[37] = QStringLiteral("0");
    const auto line = [&](const QStringList& values) {
        QString out;
        for (const QString& v : values) out += v + separator;
        return out;
    };
    return {line(titles), line(leasing), line(direct)};
}

}  // namespace real_estate
