#include "platform/ProgramImage.h"

#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {
struct Table {
    ElfW(Addr) start = 0;
    ElfW(Xword) size = 0;
};

int findTable(dl_phdr_info* info, size_t, void* out)
{
    // The first object listed is the program itself.
    auto* table = static_cast<Table*>(out);
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = info->dlpi_phdr[i];
        if (header.p_type != PT_DYNAMIC)
            continue;
        const auto* entry = reinterpret_cast<const ElfW(Dyn)*>(info->dlpi_addr + header.p_vaddr);
        for (; entry->d_tag != DT_NULL; ++entry) {
            if (entry->d_tag == DT_RELA)
                table->start = entry->d_un.d_ptr;
            else if (entry->d_tag == DT_RELASZ)
                table->size = entry->d_un.d_val;
        }
        // The loader has made the address absolute; an untouched entry still holds the
        // offset from the load address.
        if (table->start != 0 && table->start < info->dlpi_addr)
            table->start += info->dlpi_addr;
    }
    return 1;
}
} // namespace

long ProgramImage::releaseLoadTimePages()
{
    Table table;
    dl_iterate_phdr(findTable, &table);
    if (table.start == 0 || table.size == 0)
        return 0;
    const auto page = static_cast<ElfW(Addr)>(sysconf(_SC_PAGESIZE));
    // Only the pages the table fills alone: what shares a page with it stays.
    const ElfW(Addr) first = (table.start + page - 1) & ~(page - 1);
    const ElfW(Addr) end = (table.start + table.size) & ~(page - 1);
    if (end <= first)
        return 0;
    if (madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED) != 0)
        return 0;
    return long(end - first);
}
