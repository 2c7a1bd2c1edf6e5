-- Pandoc filter for the manuals: links between chapters are written to the
-- Markdown sources (so they work when the sources are read directly) and
-- become links to the rendered pages; the page title comes from the first
-- level-1 heading; every chapter gets a link back to its table of contents.

local function to_html_target(target)
  if target:match('^%a[%w+.-]*:') then
    return target -- an absolute URL: left alone
  end
  local path, fragment = target:match('^([^#]*)(#?.*)$')
  if path:match('%.md$') then
    path = path:gsub('%.md$', '.html')
  end
  return path .. fragment
end

function Link(link)
  link.target = to_html_target(link.target)
  return link
end

function Pandoc(doc)
  if not doc.meta.title and not doc.meta.pagetitle then
    for _, block in ipairs(doc.blocks) do
      if block.t == 'Header' and block.level == 1 then
        doc.meta.pagetitle = pandoc.utils.stringify(block.content)
        break
      end
    end
  end
  local input = PANDOC_STATE.input_files[1] or ''
  if not input:match('index%.md$') then
    local nav = pandoc.Para({ pandoc.Link('Contents', 'index.html') })
    table.insert(doc.blocks, 1, nav)
    table.insert(doc.blocks, nav)
  end
  return doc
end
