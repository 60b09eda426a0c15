#pragma once
// Reference caches the B1 read step asks once per holding: issuer types, the regulator's
// instrument equivalences, and the custody in force of each operation item. Each loads on first
// use at the date it is asked for; the read step loads them up front at the process date.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/DateTime.h"

namespace core {
class Query;
}

class B1IdentityCaches {
  public:
    // YQ_FIN_EMISOR_TIPO rows in force at the date, with the "TIPEMI" description of the type.
    void Carga_Tipo_Emisor_Mem(TDateTime dFecha);
    // A cache already loaded is used whatever its date. Not found leaves the outputs untouched.
    void Tipo_Emisor_Mem(const QString& sCodigo_Identidad, TDateTime dFecha, QString& sTipo_Emisor,
                         QString& sDescripcion, bool& bEncontro);

    // YQ_SYS_EQUIV_INST rows in force at the date.
    void Carga_Valores_Equivalencia_Instrum(TDateTime dFecha);
    // From the most specific key (issuer type, issuer, series, issuer country) down to blanks;
    // reloads for another date. Not found leaves sCodigo_Equiv untouched.
    bool Busca_Equivalencia_Instrum_Mem(const QString& sProceso, const QString& sInstrumento,
                                        const QString& sTipo_Emisor, TDateTime dFecha, const QString& sSerie,
                                        const QString& sEmisor, const QString& sPais_Emisor, QString& sCodigo_Equiv);

    // The company types of each identity in force at the date (YQ_SYS_ID_TIPO).
    void Carga_Tipo_Empresa_Mem(TDateTime dFecha);
    // A cache already loaded is used whatever its date.
    bool Tipo_Empresa_Mem(const QString& sCodigo_Identidad, const QString& sTipo_Empresa, TDateTime dFecha);

    // The custody of each operation item in force at the date (YQ_TRA_CUSTODIA).
    void Carga_Custodias_Vigentes_Mem(TDateTime dFecha);
    // Empty when the item has none (or nothing was loaded).
    QString Custodia_Actual_Mem(const QString& sEmpresa, const QString& sTransaccion, const QString& sFolio,
                                double fItem_Omd) const;

    // The answer of another look-up that holds for the whole run (reference data the run does not
    // write), kept under a key the asker builds from its routine and arguments: computed on the
    // first ask, then answered from memory.
    template <class Calcula>
    QVariantList Recuerda_Mem(const QString& sClave, Calcula&& calcula) {
        auto it = respuestas_.constFind(sClave);
        if (it == respuestas_.constEnd()) it = respuestas_.insert(sClave, calcula());
        return *it;
    }

    // The rows of a whole statement, read once under its name on the first ask and kept by the text
    // of their first `claves` columns (trailing blanks dropped; the first row of a key wins), so a
    // look-up asked once per holding costs no statement. `abre` prepares, binds and runs it; the
    // answer is the row's other columns, or null when no row has the key.
    const QVariantList* Fila_Mem(const QString& sNombre, int claves, const std::function<void(core::Query&)>& abre,
                                 const QStringList& clave);

    // A table of answers for the whole run that the asker defines (its own type, one per kind of
    // look-up), made empty on the first ask: keys and values stay typed, so a look-up asked for
    // every holding builds no text and converts nothing.
    template <class Tabla>
    Tabla& Memoria_Mem() {
        const std::size_t i = ranura<Tabla>();
        if (i >= memorias_.size()) memorias_.resize(i + 1);
        if (!memorias_[i]) memorias_[i] = std::make_shared<Tabla>();
        return *static_cast<Tabla*>(memorias_[i].get());
    }

  private:
    static std::size_t nuevaRanura();
    template <class Tabla>
    static std::size_t ranura() {
        static const std::size_t i = nuevaRanura();
        return i;
    }

    struct TipoEmisor {
        QString identidad, tipo, descripcion;
    };
    struct EquivInstrum {
        QString proceso, instrumento, tipoEmisor, emisor, serie, pais, codigo;
    };
    struct Custodia {
        QString empresa, transaccion, folio;  // folio canonical: the number's text when a number
        double item = 0;
        QString custodia;
    };
    std::vector<TipoEmisor> tipos_;
    QHash<QString, int> tipoPorIdentidad_;  // the first row of each identity
    bool tiposCargados_ = false;
    std::vector<EquivInstrum> equivInstrum_;  // by process and instrument, the load order kept within
    bool equivCargada_ = false;
    TDateTime equivFecha_ = 0;
    std::vector<Custodia> custodias_;
    std::vector<std::pair<QString, QString>> tiposEmpresa_;  // identity, company type
    bool tiposEmpresaCargados_ = false;
    QHash<QString, QVariantList> respuestas_;
    QHash<QString, QHash<QString, QVariantList>> indices_;
    std::vector<std::shared_ptr<void>> memorias_;
};
