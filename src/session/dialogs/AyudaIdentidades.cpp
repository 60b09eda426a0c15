// The identity search dialogs of the look-up modules: identities, companies of a type and the
// companies of a holding.

#include "core/Strings.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/lookups/DM_Ayuda_Empresas_Holding.h"
#include "session/lookups/DM_Ayuda_Identidades.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"
#include "session/lookups/LookupSupport.h"

void TDM_Ayuda_Identidades::Ayuda_Identidades(QString& sCodigo_Identidad, const QString& sJuridico_Natural,
                                              bool& ok) {
    session::SearchQuery search;
    search.caption = QStringLiteral("Identidades");
    search.sql = QStringLiteral(
        "SELECT Codigo_Identidad, Razon_Social_Pat, Nombre_Fanta_Mat, Nombres, Credencial, Juridico_Natural"
        " FROM YQ_SYS_IDENTIDAD");
    const QString kind = core::UpperCase(core::Trim(sJuridico_Natural));
    if (kind == QLatin1String("J") || kind == QLatin1String("N")) {
        search.sql += QStringLiteral(" WHERE Juridico_Natural = :Juridico_Natural");
        search.params.append({QStringLiteral(":Juridico_Natural"), kind});
    }
    search.sql += QStringLiteral(" ORDER BY Codigo_Identidad");
    search.current = sCodigo_Identidad;
    ok = session::takeCode(session::searchRow(search), sCodigo_Identidad);
}

bool TDM_Ayuda_Identidades::Ayuda_Identidades(QString& sCodigo_Identidad, const QString& sJuridico_Natural) {
    bool ok = false;
    Ayuda_Identidades(sCodigo_Identidad, sJuridico_Natural, ok);
    return ok;
}

void TDM_Ayuda_Tipo_Empresas::Ayuda_Tipo_Empresa(QString& sCodigo, const QString& sTipo_Empresa, bool& ok,
                                                 TDateTime dFecha) {
    session::SearchQuery search;
    search.caption = QStringLiteral("Empresas segun tipo :") + sTipo_Empresa;
    search.sql = QStringLiteral(
                   "SELECT a.Codigo_Identidad, b.Razon_Social_Pat FROM YQ_SYS_ID_TIPO a, YQ_SYS_IDENTIDAD b"
                   " WHERE a.Tipo_Empresa = :Tipo_Empresa AND b.Codigo_Identidad = a.Codigo_Identidad AND ") +
               session::lookups::validOnDay(QStringLiteral("a"), QStringLiteral("fecha")) +
               QStringLiteral(" ORDER BY a.Codigo_Identidad");
    search.params.append({QStringLiteral(":Tipo_Empresa"), core::Trim(sTipo_Empresa)});
    const TDateTime day = core::DateOf(dFecha);
    search.days = {{QStringLiteral(":fecha_desde"), day}, {QStringLiteral(":fecha_hasta"), day}};
    search.current = sCodigo;
    ok = session::takeCode(session::searchRow(search), sCodigo);
}

void TDM_Ayuda_Tipo_Empresas::Ayuda_Tipo_Empresa(QString& sCodigo, const QString& sTipo_Empresa, TDateTime dFecha,
                                                 bool& ok) {
    Ayuda_Tipo_Empresa(sCodigo, sTipo_Empresa, ok, dFecha);
}

bool TDM_Ayuda_Tipo_Empresas::Ayuda_Tipo_Empresa(QString& sCodigo, const QString& sTipo_Empresa,
                                                 TDateTime dFecha) {
    bool ok = false;
    Ayuda_Tipo_Empresa(sCodigo, sTipo_Empresa, ok, dFecha);
    return ok;
}

void TDM_Ayuda_Empresas_Holding::Ayuda_EmpHolding(const QString& sEmpresa, QString& sCodigo, QString& sNombre,
                                                  bool& ok) {
    session::SearchQuery search;
    search.caption = QStringLiteral("Empresas del Holding");
    // The company's own row stands in when it belongs to no holding.
    search.sql = QStringLiteral(
        "SELECT b.Codigo_Identidad, b.Razon_Social_Pat FROM YQ_SYS_DEF_HOLDING a, YQ_SYS_DEF_HOLDING h,"
        " YQ_SYS_IDENTIDAD b"
        " WHERE h.Codigo_Empresa = :Empresa1 AND a.Codigo_Holding = h.Codigo_Holding"
        "   AND b.Codigo_Identidad = a.Codigo_Empresa"
        " UNION SELECT Codigo_Identidad, Razon_Social_Pat FROM YQ_SYS_IDENTIDAD"
        " WHERE Codigo_Identidad = :Empresa2"
        "   AND NOT EXISTS (SELECT 1 FROM YQ_SYS_DEF_HOLDING WHERE Codigo_Empresa = :Empresa3)"
        " ORDER BY 1");
    const QString company = core::Trim(sEmpresa);
    search.params = {{QStringLiteral(":Empresa1"), company},
                   {QStringLiteral(":Empresa2"), company},
                   {QStringLiteral(":Empresa3"), company}};
    search.current = sCodigo;
    const std::optional<QVariantList> row = session::searchRow(search);
    ok = session::takeCode(row, sCodigo);
    if (ok) {
        sNombre = core::Trim(row->value(1).toString());
    }
}
