#pragma once
// Values read once a run, found by a code as the tables compare it (trailing blanks do not count),
// or by several such codes together. The codes are kept as UTF-8 bytes side by side, not as a
// QString each: a run reads thousands of them (a ticker, a folio per holding) and looks each up
// once or twice.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace circular1835::b5 {

// A key of one or more codes, built in place; it keeps its room from one key to the next.
class CodeKey {
  public:
    CodeKey& clear() {
        bytes_.clear();
        return *this;
    }
    // A code as the database gave its bytes.
    CodeKey& add(QByteArrayView code) {
        qsizetype n = code.size();
        while (n > 0 && code[n - 1] == ' ')
            --n;
        unsigned char any = 0;
        for (qsizetype i = 0; i < n; ++i)
            any |= static_cast<unsigned char>(code[i]);
        if (any < 0x80) {
            length(n);
            bytes_.append(code.data(), static_cast<std::size_t>(n));
        } else {
            // Beyond ASCII: as the QString a column reads, so that bytes compare as texts compare.
            add(QString::fromUtf8(code.data(), n));
        }
        return *this;
    }
    CodeKey& add(const QString& code) {
        qsizetype n = code.size();
        const char16_t* chars = reinterpret_cast<const char16_t*>(code.constData());
        while (n > 0 && chars[n - 1] == u' ')
            --n;
        char16_t any = 0;
        for (qsizetype i = 0; i < n; ++i)
            any |= chars[i];
        if (any < 0x80) {
            length(n);
            for (qsizetype i = 0; i < n; ++i)
                bytes_.push_back(static_cast<char>(chars[i]));
        } else {
            const QByteArray utf8 = QStringView(chars, n).toUtf8();
            length(utf8.size());
            bytes_.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
        }
        return *this;
    }
    // A number by its exact bits, minus zero as zero: as a statement compares it.
    CodeKey& add(double number) {
        number += 0.0;
        char bits[sizeof number];
        std::memcpy(bits, &number, sizeof number);
        bytes_.append(bits, sizeof bits);
        return *this;
    }
    QByteArrayView view() const { return QByteArrayView(bytes_.data(), static_cast<qsizetype>(bytes_.size())); }
    std::uint64_t hash() const {
        std::uint64_t h = 1469598103934665603ull;
        for (const char c : bytes_)
            h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return h;
    }

  private:
    // Each code leads with its length, so that two keys of several codes are equal code by code.
    void length(qsizetype n) {
        for (std::uint64_t v = static_cast<std::uint64_t>(n);; v >>= 7) {
            bytes_.push_back(static_cast<char>((v & 0x7f) | (v >= 0x80 ? 0x80 : 0)));
            if (v < 0x80)
                break;
        }
    }
    std::string bytes_;
};

template <class Value>
class CodeTable {
  public:
    void clear() {
        bytes_.clear();
        entries_.clear();
        slots_.clear();
    }
    void reserve(qsizetype codes) {
        entries_.reserve(static_cast<std::size_t>(codes));
        grow(static_cast<std::size_t>(codes));
    }
    int size() const { return static_cast<int>(entries_.size()); }

    // The value kept under the key; a new one (its default) when the key is new, which 'added'
    // tells. Held until the next key is added.
    Value& add(const CodeKey& key, bool& added) {
        grow(entries_.size() + 1);
        const QByteArrayView bytes = key.view();
        const std::uint64_t hash = key.hash();
        const std::size_t s = slotOf(bytes, hash);
        added = slots_[s] == 0;
        if (added) {
            Entry& e = entries_.emplace_back();
            e.at = static_cast<std::uint32_t>(bytes_.size());
            e.size = static_cast<std::uint32_t>(bytes.size());
            e.hash = hash;
            bytes_.append(bytes.data(), static_cast<std::size_t>(bytes.size()));
            slots_[s] = static_cast<std::uint32_t>(entries_.size());
        }
        return entries_[slots_[s] - 1].value;
    }
    const Value* find(const CodeKey& key) const {
        if (slots_.empty())
            return nullptr;
        const std::uint32_t index = slots_[slotOf(key.view(), key.hash())];
        return index == 0 ? nullptr : &entries_[index - 1].value;
    }
    // By a key of one code.
    template <class Code>
    Value& add(const Code& code, bool& added) {
        return add(scratch_.clear().add(code), added);
    }
    const Value* find(const QString& code) const { return find(scratch_.clear().add(code)); }

  private:
    struct Entry {
        std::uint32_t at = 0, size = 0;
        std::uint64_t hash = 0;
        Value value{};
    };

    // The slot of the key, or the free one it would take.
    std::size_t slotOf(QByteArrayView key, std::uint64_t hash) const {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t s = static_cast<std::size_t>(hash) & mask;; s = (s + 1) & mask) {
            const std::uint32_t index = slots_[s];
            if (index == 0)
                return s;
            const Entry& e = entries_[index - 1];
            if (e.hash == hash && e.size == static_cast<std::size_t>(key.size()) &&
                std::memcmp(bytes_.data() + e.at, key.data(), e.size) == 0)
                return s;
        }
    }
    // At most half the slots taken.
    void grow(std::size_t keys) {
        if (2 * keys <= slots_.size())
            return;
        std::size_t size = 64;
        while (size < 2 * keys)
            size *= 2;
        slots_.assign(size, 0);
        const std::size_t mask = size - 1;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            std::size_t s = static_cast<std::size_t>(entries_[i].hash) & mask;
            while (slots_[s] != 0)
                s = (s + 1) & mask;
            slots_[s] = static_cast<std::uint32_t>(i + 1);
        }
    }

    std::string bytes_;
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> slots_;  // an entry's index plus one; 0 is free
    mutable CodeKey scratch_;
};

}  // namespace circular1835::b5
