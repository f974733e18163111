#pragma once
// A folder opened once, its files reached relative to it (openat). Below
// "Tournois" every level is opened without following a link: a link planted
// in the tournament tree is never entered, read or written through, and no
// other program can swap a folder between the check and the open. Outside
// the tree (the program folder, a folder the organiser chose) links are
// followed, as any program does.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DossierOuvert {
public:
    // Opens the folder; Valide() is false when it is missing, not a folder,
    // or reached through a link of the tournament tree.
    explicit DossierOuvert(const std::filesystem::path& dossier);
    ~DossierOuvert();
    DossierOuvert(DossierOuvert&& autre) noexcept;
    DossierOuvert& operator=(DossierOuvert&&) = delete;
    DossierOuvert(const DossierOuvert&) = delete;
    DossierOuvert& operator=(const DossierOuvert&) = delete;

    // The root of the tournament tree ("Tournois"), opened as the constructor
    // opens it, its path looked up once.
    static DossierOuvert RacineDesTournois();

    bool Valide() const { return fd_ >= 0; }
    // The sub-folder of that name, opened relative to this one (never through
    // a link of the tournament tree), made first when `creer` and missing;
    // not Valide() when it cannot be opened.
    DossierOuvert SousDossier(const std::string& nom, bool creer = false) const;
    const std::filesystem::path& Chemin() const { return chemin_; }

    // The bytes of the plain file of that name, of at most `limite` bytes;
    // nullopt for anything else. `suivreLien` only outside the tournament tree.
    std::optional<std::string> Lire(const std::string& nom, std::size_t limite = std::string::npos,
                                    bool suivreLien = false) const;
    // The same for a name that FichiersSimples gave, of at most 64 KiB, in
    // one read and without asking the file's type again: only a pipe or a
    // folder could have taken its place since (a link is not followed, a
    // device needs the administrator); a folder reads as nothing, and a pipe
    // never blocks nor gives more than `limite` bytes.
    std::optional<std::string> LireFichierListe(const std::string& nom, std::size_t limite) const;
    // The durable rewrite of the file of that name: a hidden temporary file,
    // flushed, renamed over the old one, the folder flushed. Refused over a
    // link of the tournament tree.
    [[nodiscard]] bool Ecrire(const std::string& nom, std::string_view octets) const;
    // Whether the folder holds no entry of that exact name (a link counts).
    bool Absent(const std::string& nom) const;
    // The file of that name opened for reading, never through a link of the
    // tournament tree (nor any link unless `suivreLien`) nor blocking on a
    // pipe; -1 with errno set on failure.
    int OuvrirEnLecture(const std::string& nom, bool suivreLien = true) const;
    // A new temporary file for `nom`, open for writing (its name in
    // `temporaire`); -1 when none could be made.
    int CreerTemporaire(const std::string& nom, std::string& temporaire) const;
    // Puts the closed temporary in the place of `nom` (flushed, renamed, the
    // folder flushed); the temporary is removed on failure.
    [[nodiscard]] bool Remplacer(const std::string& temporaire, const std::string& nom) const;
    // Renames the entry `ancien` to `nouveau`, never over an existing entry
    // (false then, and when either is no simple name); the folder flushed.
    [[nodiscard]] bool RenommerSansRemplacer(const std::string& ancien, const std::string& nouveau) const;

    // The entry whose name equals `nom` whatever the letter case (the exact
    // name first, else the smallest in byte order); `nom` when there is none.
    // The folder is listed once, at the first name not found as it is.
    std::string TrouverSansCasse(const std::string& nom) const;
    // The same, nullopt when the folder holds no entry of that name.
    std::optional<std::string> EntreeSansCasse(const std::string& nom) const;
    // Names of the plain files (links and hidden files left out), in the
    // order the folder gives them; empty when it cannot be read.
    std::vector<std::string> FichiersSimples() const;

private:
    DossierOuvert(int fd, bool dansArbre, std::filesystem::path chemin)
        : fd_(fd), dansArbre_(dansArbre), chemin_(std::move(chemin)) {}
    int fd_ = -1;
    bool dansArbre_ = false;
    std::filesystem::path chemin_;
    mutable std::optional<std::map<std::string, std::string>> noms_;  // folded name -> smallest entry
};
