#include "session/dialogs/TFrmBusqueda.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "core/DateTime.h"
#include "core/Strings.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/dialogs/ColumnCaption.h"
#include "session/dialogs/DialogButtons.h"
#include "session/dialogs/ModalDialog.h"
#include "session/lookups/LookupSupport.h"

namespace {

constexpr int kValueRole = Qt::UserRole + 1;

QString shownText(const QVariant& value, bool isDate) {
    if (value.isNull()) {
        return {};
    }
    if (isDate) {
        const TDateTime date = value.toDouble();
        return date == 0 ? QString() : core::ToQDate(date).toString(QStringLiteral("dd/MM/yyyy"));
    }
    return core::Trim(value.toString());
}

}  // namespace

TFrmBusqueda::TFrmBusqueda(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmBusqueda"));
    EdBuscar = new QLineEdit(this);
    EdBuscar->setObjectName(QStringLiteral("EdBuscar"));
    EdBuscar->setClearButtonEnabled(true);
    model_ = new QStandardItemModel(this);
    filter_ = new QSortFilterProxyModel(this);
    filter_->setSourceModel(model_);
    filter_->setFilterCaseSensitivity(Qt::CaseInsensitive);
    filter_->setFilterKeyColumn(-1);
    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setModel(filter_);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->verticalHeader()->hide();
    Botones = session::acceptCancelButtons(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(EdBuscar);
    layout->addWidget(Grid);
    layout->addWidget(Botones);
    resize(640, 420);

    connect(EdBuscar, &QLineEdit::textChanged, this, [this](const QString& text) {
        filter_->setFilterFixedString(core::Trim(text));
        if (!Grid->currentIndex().isValid() && filter_->rowCount() > 0) {
            setCurrentVisibleRow(0);
        }
    });
    connect(EdBuscar, &QLineEdit::returnPressed, this, &QDialog::accept);
    connect(Grid, &QTableView::doubleClicked, this, &QDialog::accept);
}

void TFrmBusqueda::setRows(const QStringList& columns, const QList<QVariantList>& rows,
                           const QStringList& dateColumns) {
    columns_ = columns;
    model_->clear();
    QStringList titles;
    for (const QString& column : columns)
        titles << session::columnCaption(column);
    model_->setHorizontalHeaderLabels(titles);
    for (const QVariantList& row : rows) {
        QList<QStandardItem*> items;
        for (int c = 0; c < columns.size(); ++c) {
            const QVariant value = c < row.size() ? row[c] : QVariant();
            auto* item = new QStandardItem(shownText(value, dateColumns.contains(columns[c], Qt::CaseInsensitive)));
            item->setData(value, kValueRole);
            items.append(item);
        }
        model_->appendRow(items);
    }
    Grid->resizeColumnsToContents();
    // Wide enough to show every column without scrolling, as far as the screen allows.
    const int grid = Grid->horizontalHeader()->length() + 2 * Grid->frameWidth() +
                     Grid->verticalScrollBar()->sizeHint().width();
    const QMargins margins = layout()->contentsMargins();
    int wanted = grid + margins.left() + margins.right();
    if (const QScreen* screen = this->screen())
        wanted = std::min(wanted, screen->availableGeometry().width());
    if (wanted > width())
        resize(wanted, height());
    if (filter_->rowCount() > 0) {
        setCurrentVisibleRow(0);
    }
}

bool TFrmBusqueda::locate(const QString& code) {
    const QString wanted = core::Trim(code);
    if (wanted.isEmpty()) {
        return false;
    }
    for (int r = 0; r < filter_->rowCount(); ++r) {
        if (filter_->index(r, 0).data().toString() == wanted) {
            setCurrentVisibleRow(r);
            return true;
        }
    }
    return false;
}

int TFrmBusqueda::visibleRowCount() const {
    return filter_->rowCount();
}

QString TFrmBusqueda::visibleText(int row, int column) const {
    return filter_->index(row, column).data().toString();
}

void TFrmBusqueda::setCurrentVisibleRow(int row) {
    const QModelIndex index = filter_->index(row, 0);
    Grid->setCurrentIndex(index);
    Grid->selectRow(row);
}

std::optional<QVariantList> TFrmBusqueda::chosenRow() const {
    const QModelIndex current = Grid->currentIndex();
    if (!current.isValid()) {
        return std::nullopt;
    }
    QVariantList row;
    for (int c = 0; c < columns_.size(); ++c) {
        row.append(filter_->index(current.row(), c).data(kValueRole));
    }
    return row;
}

std::optional<int> TFrmBusqueda::chosenIndex() const {
    const QModelIndex current = Grid->currentIndex();
    if (!current.isValid()) {
        return std::nullopt;
    }
    return filter_->mapToSource(current).row();
}

namespace session {

void andEqualsWhenGiven(QString& sql, core::Params& params, const QString& column, const QString& param,
                        const QString& value) {
    if (lookups::isAnyMarker(value)) {
        return;
    }
    sql += QStringLiteral(" AND %1 = :%2").arg(column, param);
    params.append({QLatin1Char(':') + param, core::Trim(value)});
}

bool takeCode(const std::optional<QVariantList>& row, QString& code) {
    if (!row.has_value() || core::Trim(row->value(0).toString()).isEmpty()) {
        return false;
    }
    code = core::Trim(row->value(0).toString());
    return true;
}

std::optional<QVariantList> searchRow(const SearchQuery& search) {
    QStringList columns;
    QList<QVariantList> rows;
    try {
        core::Query query = lookups::prepareOnMainDb(search.sql);
        query.bindAll(search.params);
        for (const auto& [name, day] : search.days) {
            query.bindDate(name, day);
        }
        query.exec();
        columns = query.columnNames();
        QSet<QString> keys;
        while (query.next()) {
            if (search.firstColumnKeyed) {
                const QString key = core::Trim(query.asString(0));
                if (keys.contains(key)) {
                    continue;
                }
                keys.insert(key);
            }
            QVariantList row;
            for (int c = 0; c < columns.size(); ++c) {
                if (search.dateColumns.contains(columns[c], Qt::CaseInsensitive)) {
                    row.append(query.isNull(c) ? QVariant() : QVariant(query.asDate(c)));
                } else {
                    row.append(query.value(c));
                }
            }
            rows.append(row);
        }
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return std::nullopt;
    }

    const std::optional<int> chosen = chooseRow(search.caption, columns, rows, search.dateColumns, search.current);
    if (!chosen.has_value()) {
        return std::nullopt;
    }
    return rows.at(*chosen);
}

std::optional<int> chooseRow(const QString& caption, const QStringList& columns, const QList<QVariantList>& rows,
                             const QStringList& dateColumns, const QString& current) {
    TFrmBusqueda dialog(QApplication::activeWindow());
    dialog.setWindowTitle(caption);
    dialog.setRows(columns, rows, dateColumns);
    dialog.locate(current);
    if (execModal(dialog) != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.chosenIndex();
}

}  // namespace session
