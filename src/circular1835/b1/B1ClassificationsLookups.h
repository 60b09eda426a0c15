#pragma once
// What the classification and final-values phases look up and the run does not change: registers
// read by operation item, each read once per run, and the answers of run-wide look-ups by their
// codes. A phase builds the holding's item key once and finds its rows in each register by it.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "caches/SupervisorValuationCaches.h"
#include "circular1835/b1/B1HoldingPhases.h"

namespace core {
class Query;
}

namespace circular1835 {

// An operation item as the registers' columns compare it: texts without trailing blanks. Its hash
// is taken once, when itemKey makes it: a holding's item is looked up in several registers.
struct B1ItemKey {
    QString transaccion;
    QString folio;
    double item = 0;
    size_t hash = 0;
    bool operator==(const B1ItemKey& o) const {
        return item == o.item && core::SameText(transaccion, o.transaccion) && core::SameText(folio, o.folio);
    }
};
inline size_t qHash(const B1ItemKey& key, size_t start = 0) {
    return key.hash ^ start;
}
B1ItemKey itemKey(const QString& transaccion, const QString& folio, double item);

// The rows of one statement whose first three columns are the item's transaction, folio and
// number; the others are the answer, in the statement's order.
class B1ItemRows {
  public:
    // 'distintos': an item keeps one row per distinct first answer (trailing blanks do not count).
    void read(core::Query& q, bool distintos = false);
    // The item's first row; null when it has none.
    const QVariantList* first(const B1ItemKey& k) const;
    const QList<QVariantList>* all(const B1ItemKey& k) const;
    bool empty() const { return rows_.isEmpty(); }

  private:
    QHash<B1ItemKey, QList<QVariantList>> rows_;
};

// Answers kept by a text for the run. Holdings come sorted, so most asks repeat one of the last two
// keys (a holding may ask two in turn, as its ratings at purchase and at closing): they are compared
// before any hashing. An answer stays where it is for the run.
template <class Value>
class B1AnswersByText {
  public:
    // The key's answer; null before one is kept.
    Value* find(const QString& key) {
        if (last_ != nullptr && core::SameText(last_->first, key))
            return &last_->second;
        if (before_ != nullptr && core::SameText(before_->first, key)) {
            std::swap(last_, before_);
            return &last_->second;
        }
        const auto it = answers_.find(key);
        if (it == answers_.end())
            return nullptr;
        remember(&*it);
        return &it->second;
    }
    Value& insert(const QString& key, Value value) {
        remember(&*answers_.insert_or_assign(key, std::move(value)).first);
        return last_->second;
    }
    // The key's answer, an empty one kept on the first ask.
    Value& operator[](const QString& key) {
        if (Value* v = find(key))
            return *v;
        return insert(key, Value{});
    }

  private:
    struct Hash {
        size_t operator()(const QString& s) const { return qHash(s); }
    };
    using Entry = std::pair<const QString, Value>;
    void remember(Entry* entry) {
        if (entry != last_) {
            before_ = last_;
            last_ = entry;
        }
    }
    // The map's entries never move, so the last two asked are kept by address.
    std::unordered_map<QString, Value, Hash> answers_;
    Entry* last_ = nullptr;
    Entry* before_ = nullptr;
};

// A portfolio's node in a classification as identidades::nodoClasificacion answers it.
struct B1PortfolioNode {
    bool found = false;
    QString nodo, descripcionCartera, tipoCartera;
};

// The fund-class nodes of one portfolio: each asked on first need.
struct B1FundNodes {
    std::optional<B1PortfolioNode> fundRf, fund132, group;
    B1AnswersByText<std::optional<B1PortfolioNode>> fund132ByTicker;
    std::optional<bool> matchingClass;  // the portfolio is classified CCALCE
};

struct B1PhaseLookups {
    // The rows of the statement of this name for these two codes (a company, a process ...);
    // 'abre' prepares, binds and runs it on first need.
    template <typename Abre>
    const B1ItemRows& rows(const QString& nombre, const QString& codigo1, const QString& codigo2, Abre&& abre,
                           bool distintos = false) {
        if (const B1ItemRows* leidas = find(nombre, codigo1, codigo2)) return *leidas;
        return read(nombre, codigo1, codigo2, std::function<void(core::Query&)>(abre), distintos);
    }

    // The item's key (itemKey), kept until another item is asked: a holding asks for its own in
    // several registers.
    const B1ItemKey& itemKey(const QString& transaccion, const QString& folio, double item);
    // The item's first row, or all its rows, in the register; an empty register answers without the
    // item's key, which most holdings then never build.
    const QVariantList* first(const B1ItemRows& filas, const QString& transaccion, const QString& folio,
                              double item) {
        return filas.empty() ? nullptr : filas.first(itemKey(transaccion, folio, item));
    }
    const QList<QVariantList>* all(const B1ItemRows& filas, const QString& transaccion, const QString& folio,
                                   double item) {
        return filas.empty() ? nullptr : filas.all(itemKey(transaccion, folio, item));
    }

    B1AnswersByText<B1FundNodes> fundNodesByPortfolio;
    // The regulator's valuation methods a company's portfolio admits, by company and portfolio.
    QHash<QString, QHash<QString, SupervisorValuationCaches::PreparedSearch>> methodsByPortfolio;
    B1AnswersByText<QString> reportedRatings;    // reported rating by rating
    B1AnswersByText<bool> stateGuaranteeByCode;  // instrument codes with a state guarantee
    B1AnswersByText<QString> tickerStates;       // the ticker's state in force
    std::optional<QString> valuationTypesText;
    // The first due date (especiales::fechaPrimerDividendo) by ticker, maturity rule and issue date:
    // the date and whether one was found. Holdings of one series ask the same.
    struct FirstDueDate {
        TDateTime fecha = 0;
        bool ok = false;
    };
    QHash<QString, FirstDueDate> firstDueDates;

  private:
    struct LastItem {
        QString transaccion, folio;  // as given
        double item = 0;
        B1ItemKey key;
        bool made = false;
    };
    LastItem lastItem_;
    // A run reads a handful of registers: found by comparing, no key is built per holding.
    struct Register {
        QString nombre, codigo1, codigo2;
        std::unique_ptr<B1ItemRows> filas;
    };
    std::vector<Register> registers_;
    const B1ItemRows* find(const QString& nombre, const QString& codigo1, const QString& codigo2) const;
    const B1ItemRows& read(const QString& nombre, const QString& codigo1, const QString& codigo2,
                           const std::function<void(core::Query&)>& abre, bool distintos);
};

// The holding's run look-ups: the read step's, else the holding's own.
B1PhaseLookups& phaseLookups(const B1Holding& h);

}  // namespace circular1835
