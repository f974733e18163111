#pragma once
// The result table of the shared module: series 0 to 12, each a
// ResultatsSerie. Read like the array it holds. Every access that can write
// a series (a reference that is not const) counts a change of that series, so
// that bytes a writer made from a series and kept beside it are known current
// by the count alone, whoever wrote to the table since. A reference that can
// write is taken for the writing at hand, never kept across a save.
#include <array>
#include <cstdint>
#include <string>
#include <utility>

// One series of the result table: player 0 to 50, opponent 0 to 50.
using ResultatsSerie = std::array<std::array<std::string, 51>, 51>;

class TableDesResultats {
public:
    static constexpr std::size_t Series = 13;

    const ResultatsSerie& operator[](std::size_t s) const { return series_[s]; }
    ResultatsSerie& operator[](std::size_t s) {
        ++changements_[s];
        return series_[s];
    }
    const ResultatsSerie* begin() const { return series_.data(); }
    const ResultatsSerie* end() const { return series_.data() + Series; }
    // Every series may be written through these.
    ResultatsSerie* begin() {
        for (auto& c : changements_) ++c;
        return series_.data();
    }
    ResultatsSerie* end() { return series_.data() + Series; }
    static constexpr std::size_t size() { return Series; }

    // The bytes kept for series s, while it has not changed since they were
    // kept; null otherwise.
    const std::string* OctetsGardes(std::size_t s) const {
        return garde_[s] == changements_[s] ? &octets_[s] : nullptr;
    }
    // Keeps `octets`, made from series s as it is now.
    void GarderOctets(std::size_t s, std::string octets) {
        octets_[s] = std::move(octets);
        garde_[s] = changements_[s];
    }

    // The results alone: what was kept of them is no part of the table.
    friend bool operator==(const TableDesResultats& a, const TableDesResultats& b) { return a.series_ == b.series_; }

private:
    std::array<ResultatsSerie, Series> series_{};
    std::array<std::uint64_t, Series> changements_{};
    // The change count each series had when its bytes were kept: none at first.
    std::array<std::uint64_t, Series> garde_ = [] {
        std::array<std::uint64_t, Series> a{};
        a.fill(UINT64_MAX);
        return a;
    }();
    std::array<std::string, Series> octets_{};
};
