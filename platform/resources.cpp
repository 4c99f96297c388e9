/*
 * Keeps a live path-to-builder map and a saved copy of it, both built on first use so that even
 * static initialisers may register. A repeated path replaces its builder, and RestoreShipped drops
 * whatever was registered after KeepAsShipped.
 */
#include "platform/resources.h"

std::map<std::string, ObjectTemplate>& Resources::Table() {
    static std::map<std::string, ObjectTemplate> table;
    return table;
}

std::map<std::string, ObjectTemplate>& Resources::Shipped() {
    static std::map<std::string, ObjectTemplate> table;
    return table;
}

void Resources::Register(const std::string& path, ObjectTemplate builder) { Table()[path] = std::move(builder); }

bool Resources::Has(const std::string& path) { return Table().count(path) != 0; }

const ObjectTemplate* Resources::Load(const std::string& path) {
    auto it = Table().find(path);
    return it == Table().end() ? nullptr : &it->second;
}

void Resources::Clear() { Table().clear(); }

void Resources::KeepAsShipped() { Shipped() = Table(); }

void Resources::RestoreShipped() { Table() = Shipped(); }
