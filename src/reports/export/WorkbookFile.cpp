// unity-build: separate (its file-local names repeat those of a file beside it)
#include "reports/export/WorkbookFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "reports/export/RPreview.h"
#include "reports/export/WorkbookAppend.h"
#include "reports/export/WorkbookCheck.h"

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace reports {

namespace {

constexpr int kFontSize = 8;
constexpr lxw_color_t kNavy = 0x000080;
constexpr lxw_color_t kSilver = 0xC0C0C0;
constexpr uint8_t kNumberWithSeparators = 4;  // "#,##0.00"
constexpr uint8_t kShortDate = 14;
constexpr int kMaxSheetName = 31;
constexpr int kMaxFittedWidth = 100;

// A temporary book of ours: "." + the target's name + "." + 12 hex digits + ".tmp".
const QRegularExpression kTemporaryName(QStringLiteral("^\\..+\\.[0-9a-f]{12}\\.tmp$"));
// A temporary book untouched this long belongs to no running export: it was left by one that was
// killed. A book being zipped is written without pause.
constexpr qint64 kStaleAfterSeconds = 10 * 60;

void RemoveStaleTemporaries(const QDir& folder) {
    const QDateTime staleBefore = QDateTime::currentDateTimeUtc().addSecs(-kStaleAfterSeconds);
    const QFileInfoList files =
        folder.entryInfoList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& file : files) {
        if (kTemporaryName.match(file.fileName()).hasMatch() && file.lastModified().toUTC() < staleBefore) {
            QFile::remove(file.absoluteFilePath());
        }
    }
}

// Makes what was written to the file durable before it is renamed into place.
bool FlushToDisk(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
        return false;
    }
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

// Why the system refused a write, in the user's words where the fault is the common one.
QString SystemReason(int error, const QString& otherwise) {
    if (error == ENOSPC || error == EDQUOT || error == EFBIG) {
        return QStringLiteral("el disco está lleno");
    }
    return error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : otherwise;
}

QString TemporaryBeside(const QFileInfo& target) {
    return target.absoluteDir().filePath(
        QStringLiteral(".%1.%2.tmp")
            .arg(target.fileName(), QUuid::createUuid().toString(QUuid::Id128).left(12)));
}

// The name with " (n)" for the first n that no sheet of names holds, within the format's length.
QString UniqueSheetName(const QString& name, const QStringList& names) {
    const auto taken = [&](const QString& candidate) {
        return std::any_of(names.begin(), names.end(), [&](const QString& other) {
            return other.compare(candidate, Qt::CaseInsensitive) == 0;
        });
    };
    QString candidate = name;
    for (int n = 2; taken(candidate); ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        candidate = name.left(kMaxSheetName - suffix.size()) + suffix;
    }
    return candidate;
}

std::filesystem::path FsPath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

lxw_format* AddFormat(lxw_workbook* book, bool bold) {
    lxw_format* format = workbook_add_format(book);
    if (format == nullptr) {
        throw ExportError(QStringLiteral("No se pudo crear un formato del libro"));
    }
    format_set_font_size(format, kFontSize);
    if (bold) {
        format_set_bold(format);
    }
    return format;
}

// A detail cell: thin borders and one of the library's built-in number formats.
lxw_format* AddDetailFormat(lxw_workbook* book, uint8_t numberFormat) {
    lxw_format* format = AddFormat(book, false);
    format_set_border(format, LXW_BORDER_THIN);
    format_set_num_format_index(format, numberFormat);
    return format;
}

}  // namespace

void CheckWorkbook(lxw_error error) {
    if (error != LXW_NO_ERROR) {
        throw ExportError(QString::fromUtf8(lxw_strerror(error)));
    }
}

SheetFormats SheetFormats::add(lxw_workbook* book) {
    SheetFormats formats;
    formats.fFormat_tit = AddFormat(book, true);
    format_set_font_color(formats.fFormat_tit, kNavy);
    format_set_align(formats.fFormat_tit, LXW_ALIGN_LEFT);

    formats.fFormat_columna = AddFormat(book, true);
    format_set_border(formats.fFormat_columna, LXW_BORDER_THIN);
    format_set_align(formats.fFormat_columna, LXW_ALIGN_CENTER);
    format_set_fg_color(formats.fFormat_columna, kSilver);
    format_set_pattern(formats.fFormat_columna, LXW_PATTERN_SOLID);

    formats.fFormat_detalle = AddDetailFormat(book, kNumberWithSeparators);
    formats.dateFormat = AddDetailFormat(book, kShortDate);
    return formats;
}

void SheetWriter::measure(int row, int col, int width) {
    lastRow_ = std::max(lastRow_, row + 1);
    if (row >= measureFromRow_) {
        widths_[col] = std::max(widths_.value(col), width);
    }
}

void SheetWriter::writeStr(int row, int col, const QString& whole, lxw_format* format) {
    // A cell holds at most 32,767 characters; a longer text (a load's line echoed in its error)
    // keeps what fits rather than losing the whole book.
    constexpr qsizetype kMaxCellText = 32767;
    const QString text =
        whole.size() <= kMaxCellText
            ? whole
            : whole.left(kMaxCellText - (whole.at(kMaxCellText - 1).isHighSurrogate() ? 1 : 0));
    const QByteArray utf8 = text.toUtf8();
    // An empty text is a blank cell with its format: the library writes no empty strings.
    CheckWorkbook(text.isEmpty() ? worksheet_write_blank(sheet_, row, col, format)
                                 : worksheet_write_string(sheet_, row, col, utf8.constData(), format));
    measure(row, col, static_cast<int>(text.size()));
}

void SheetWriter::writeNum(int row, int col, double value, lxw_format* format, int displayWidth) {
    CheckWorkbook(worksheet_write_number(sheet_, row, col, value, format));
    measure(row, col, displayWidth);
}

void SheetWriter::writeMerged(int row, int firstCol, int lastCol, const QString& text, lxw_format* format) {
    if (lastCol > firstCol) {
        const QByteArray utf8 = text.toUtf8();
        if (worksheet_merge_range(sheet_, row, firstCol, row, lastCol, utf8.constData(), format) ==
            LXW_NO_ERROR) {
            lastRow_ = std::max(lastRow_, row + 1);
            return;
        }
    }
    writeStr(row, firstCol, text, format);
}

void SheetWriter::setCol(int col, double width) {
    if (width < 0) {
        fitted_.insert(col);
        return;
    }
    fitted_.remove(col);
    CheckWorkbook(worksheet_set_column(sheet_, col, col, width, nullptr));
}

void SheetWriter::finish() {
    for (int col : std::as_const(fitted_)) {
        if (!widths_.contains(col)) {
            continue;  // nothing measured: the default width stays
        }
        // Two characters of margin; the 8-point font leaves some more.
        const double width = std::min(widths_.value(col) + 2, kMaxFittedWidth);
        CheckWorkbook(worksheet_set_column(sheet_, col, col, width, nullptr));
    }
}

WorkbookFile::WorkbookFile(const QString& targetPath, bool extendExisting) : target_(targetPath) {
    const QFileInfo target(targetPath);
    if (extendExisting && target.exists()) {
        existing_ = std::make_unique<ExistingWorkbook>(targetPath);
    }
    RemoveStaleTemporaries(target.absoluteDir());
    temporary_ = TemporaryBeside(target);
    // Constant memory: the library writes each row out as the next one starts (rows in order,
    // strings inline). Its own temporary files go beside the target, so that a full disk there
    // shows while writing and not only at the rename.
    tmpdir_ = QFile::encodeName(target.absolutePath());
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = tmpdir_.data();
    errno = 0;
    book_ = workbook_new_opt(QFile::encodeName(temporary_).constData(), &options);
    if (book_ == nullptr) {
        throw ExportError(QStringLiteral("No se pudo crear el libro %1: %2")
                              .arg(targetPath, SystemReason(errno, QStringLiteral("sin memoria"))));
    }
}

WorkbookFile::~WorkbookFile() {
    if (book_ != nullptr) {
        lxw_workbook_free(book_);
        QFile::remove(temporary_);
    }
}

lxw_worksheet* WorkbookFile::addSheet(const QString& name) {
    QString sheetName = name.left(kMaxSheetName);
    while (sheetName.startsWith(QLatin1Char('\''))) {
        sheetName.remove(0, 1);
    }
    while (sheetName.endsWith(QLatin1Char('\''))) {
        sheetName.chop(1);
    }
    if (existing_) {
        sheetName = UniqueSheetName(sheetName.trimmed().isEmpty() ? QStringLiteral("Sheet1") : sheetName,
                                    existing_->sheetNames());
    }
    sheetName_ = sheetName.trimmed().isEmpty() ? QStringLiteral("Sheet1") : sheetName;
    const QByteArray utf8 = sheetName.toUtf8();
    const char* libraryName = sheetName.trimmed().isEmpty() ? nullptr : utf8.constData();
    if (libraryName != nullptr) {
        CheckWorkbook(workbook_validate_sheet_name(book_, libraryName));
    }
    errno = 0;
    lxw_worksheet* sheet = workbook_add_worksheet(book_, libraryName);
    if (sheet == nullptr) {
        // In constant memory the sheet's rows go to a temporary file beside the target.
        throw ExportError(QStringLiteral("No se pudo grabar el libro %1: %2")
                              .arg(target_, SystemReason(errno, QStringLiteral("sin memoria"))));
    }
    return sheet;
}

void WorkbookFile::save(int lastRow) {
    lxw_workbook* book = book_;
    book_ = nullptr;  // closing frees the book, whatever its result
    errno = 0;
    const lxw_error closed = workbook_close(book);
    const int reason = errno;
    try {
        if (closed != LXW_NO_ERROR) {
            throw ExportError(
                QStringLiteral("No se pudo grabar el libro %1: %2")
                    .arg(target_, SystemReason(reason, QString::fromUtf8(lxw_strerror(closed)))));
        }
        // The library's own temporary writes go unchecked: a sheet cut short by a full disk still
        // closes without an error, so the book is read back before it may replace anything.
        const auto checkWhole = [this, lastRow](const QString& path, int sheet) {
            if (LastSheetRow(path, sheet) != lastRow) {
                throw ExportError(
                    QStringLiteral("No se pudo grabar el libro %1: quedó incompleto (¿disco lleno?)")
                        .arg(target_));
            }
        };
        checkWhole(temporary_, 1);
        if (existing_) {
            const QString joined = TemporaryBeside(QFileInfo(target_));
            try {
                checkWhole(joined, existing_->appendSheet(temporary_, sheetName_, joined));
            } catch (...) {
                QFile::remove(joined);
                throw;
            }
            QFile::remove(temporary_);
            temporary_ = joined;
        }
        if (!FlushToDisk(temporary_)) {
            throw ExportError(QStringLiteral("No se pudo grabar el libro %1: %2")
                                  .arg(target_, SystemReason(errno, QString())));
        }
        std::error_code error;
        std::filesystem::rename(FsPath(temporary_), FsPath(target_), error);
        if (error) {
            throw ExportError(QStringLiteral("No se pudo grabar el libro %1: %2")
                                  .arg(target_, QString::fromStdString(error.message())));
        }
    } catch (...) {
        QFile::remove(temporary_);
        throw;
    }
}

}  // namespace reports
